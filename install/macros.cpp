/*
 * Substitutes macros by scanning the text once from left to right and building the result in a
 * separate string.
 */
#include "install/macros.h"

namespace numbora {

void ExpandMacros(QString& text, std::initializer_list<std::pair<QString, QString>> macros) {
    QString expanded;
    expanded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        bool replaced = false;
        for (const auto& [macro, value] : macros) {
            // The first match in list order wins. An empty macro would match everywhere without
            // advancing i, and the loop would never end.
            if (!macro.isEmpty() && QStringView(text).sliced(i).startsWith(macro)) {
                expanded += value;
                i += macro.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            expanded += text[i];
            ++i;
        }
    }
    text = expanded;
}

void ExpandMacro(QString& text, const QString& macro, const QString& value) {
    ExpandMacros(text, {{macro, value}});
}

} // namespace numbora
