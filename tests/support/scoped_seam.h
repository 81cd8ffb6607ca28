#pragma once

// Installs a process-wide seam for as long as the object lives and then puts back the one that
// was there: the message boxes, today, the winning entries dialog, the sound output, the menu
// server. Every seam's setter returns the one it replaces.
//   TScopedSeam today(TDrawDate::SetTodaySource, [] { return TDrawDate(5, 12, 1995); });

#include <utility>

namespace numbora::test {

template <typename TValue> class TScopedSeam {
public:
    using TSetter = TValue (*)(TValue);

    TScopedSeam(TSetter set, TValue value) : Set(set), Previous(set(std::move(value))) {}
    ~TScopedSeam() { Set(std::move(Previous)); }
    TScopedSeam(const TScopedSeam&) = delete;
    TScopedSeam& operator=(const TScopedSeam&) = delete;

private:
    TSetter Set;
    TValue Previous;
};

template <typename TValue, typename TArgument>
TScopedSeam(TValue (*)(TValue), TArgument&&) -> TScopedSeam<TValue>;

} // namespace numbora::test
