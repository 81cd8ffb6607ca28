#pragma once

// What the collection tests share: a temporary directory, scripted message boxes, a fixed
// "today", and shorthands for the boxes the collections show.

#include "records/draw_date.h"
#include "tests/support/scoped_seam.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/fsuid.h>
#include <unistd.h>
#include <vector>

namespace numbora::test {

class TRecordsTest : public testing::Test {
protected:
    // Saturday 6 January 1996, unless a test sets another day.
    TDrawDate Today{6, 1, 1996};
    TScopedSeam<TDrawDate::TTodaySource> FixedToday{TDrawDate::SetTodaySource,
                                                    [this] { return Today; }};
    TTempDir Dir;
    TScriptedMessageBoxes Boxes;
    TWindowHandle Owner = &Dir;

private:
};

// The superuser may write any file; while it lives, a test run as root reaches the file
// system as the unprivileged user "nobody" instead.
class TUnprivilegedFiles {
public:
    TUnprivilegedFiles() : Root(geteuid() == 0) {
        if (Root) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~TUnprivilegedFiles() {
        if (Root) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    TUnprivilegedFiles(const TUnprivilegedFiles&) = delete;
    TUnprivilegedFiles& operator=(const TUnprivilegedFiles&) = delete;

private:
    bool Root;
};

inline TEvent Warning(const std::string& text, const std::string& caption) {
    return Box(text, caption, TIcon::Exclamation, TButtons::Ok);
}

// The sound and the box of a refused line or input.
inline std::vector<TEvent> Refused(const std::string& text, const std::string& caption) {
    return {Beep(TIcon::Exclamation), Warning(text, caption)};
}

// `count` draws on the days from 1 January 1970 on, one a day, all the same numbers.
inline std::string DailyResults(int count) {
    std::string content;
    for (TDrawDate date(1, 1, 1970); count-- > 0; date.NextDay()) {
        content += date.Format(TDateForm::ShortForm) + ",1,2,3,4,5,6,7\n";
    }
    return content;
}

inline std::vector<TEvent> Concat(std::initializer_list<std::vector<TEvent>> parts) {
    std::vector<TEvent> all;
    for (const std::vector<TEvent>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace numbora::test
