#pragma once

// The texts of the freedesktop.org menu files, without Qt: the string escapes of desktop
// entries, the quoting of their Exec lines, file names made from any name, and XML text.

#include <string>
#include <string_view>
#include <vector>

namespace numbora {

// A value of type string or localestring: a backslash doubled, a line break, tab or carriage
// return as its escape, a leading blank as "\s". The result never holds a line break.
std::string DesktopString(std::string_view value);

// The value of an Exec key that runs `arguments[0]` with the rest as its arguments, exactly:
// each argument between double quotes with '"', '`', '$' and '\' escaped, every "%" doubled
// so that it is no field code, and then the whole line given the string escapes.
std::string DesktopExec(const std::vector<std::string>& arguments);

// A name as a part of a file name that holds only "a" to "z", "0" to "9", "-" and "_": letters
// in lower case (Program Manager's names ignore case), a blank as "-", every other byte as "_"
// and two hexadecimal digits. Distinct names (but for case) give distinct parts, and no part
// is empty, "." or "..", so none can reach outside its directory.
std::string SafeFileName(std::string_view name);

// Text for an XML element: "&", "<", ">" and the quotes as entities.
std::string XmlText(std::string_view text);

} // namespace numbora
