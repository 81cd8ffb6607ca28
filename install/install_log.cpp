#include "install/install_log.h"

#include "platform/name_replacement.h"

#include <QByteArray>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numbora {
namespace {

struct TLog {
    std::string Name = "log.log";
    QByteArray Text;
    bool Known = false; // Text holds what the file holds
};

TLog& Log() {
    static TLog log;
    return log;
}

// What a log that this run did not start holds already: a regular file's bytes, never those
// behind a link.
QByteArray ExistingText(const std::string& name) {
    QByteArray text;
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            text.append(buffer, got);
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return text;
}

} // namespace

void WriteLog(const QString& line, const std::optional<QString>& name) {
    TLog& log = Log();
    if (name) {
        log.Name = QFile::encodeName(*name).toStdString();
        log.Text.clear();
        log.Known = true;
    } else if (!log.Known) {
        log.Text = ExistingText(log.Name);
        log.Known = true;
    }
    log.Text += line.toUtf8() + "\r\n";
    if (!WriteReplacingName(log.Name, std::string_view(log.Text.constData(),
                                                       static_cast<size_t>(log.Text.size())))) {
        // The file holds what it held before.
        log.Known = false;
    }
}

} // namespace numbora
