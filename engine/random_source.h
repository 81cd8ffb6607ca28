#pragma once

#include <cstdint>

namespace numbora {

// Where the random mode draws its numbers from: every draw yields 0 to 32767.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    virtual std::int16_t Next() = 0;
};

} // namespace numbora
