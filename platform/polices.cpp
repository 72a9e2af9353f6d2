#include "platform/polices.h"

#include <map>
#include <string>
#include <tuple>

namespace orbilune::plateforme {

void installe_polices()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

QFont police(const char* nom, double taille, bool gras, bool souligne, bool italique)
{
    // Kept to the end of the program: fonts outlive every window.
    static auto* const polices = new std::map<std::tuple<std::string, double, bool, bool, bool>, QFont>;
    auto [it, nouvelle] = polices->try_emplace({nom, taille, gras, souligne, italique});
    if (nouvelle) {
        // The installed family the form's one stands for, named directly: Qt then looks for it once.
        it->second = QFont(QFont::substitute(QString::fromLatin1(nom)));
        it->second.setPointSizeF(taille);
        it->second.setBold(gras);
        it->second.setUnderline(souligne);
        it->second.setItalic(italique);
    }
    return it->second;
}

} // namespace orbilune::plateforme
