#pragma once
// Helpers every window of the calendar shares to build and paint its controls: names, texts,
// colours, fonts, labels, buttons, the day labels of the year grids, texts fitted to their box,
// the window's place on the screen and the hourglass.
#include "kernel/couleur.h"
#include "fetes/accessibilite.h"
#include "platform/ecran.h"
#include "platform/polices.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QToolButton>

class QAbstractButton;

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace orbilune::fenetres {

using plateforme::police;
using plateforme::rect_tw;
using plateforme::tw;

// A control's objectName: its form name with its index, "Jour(12)".
inline QString nom_indice(const char* base, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
}

// A library text (UTF-8) as a window shows it.
inline QString qtexte(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QColor qcouleur(const Couleur& c)
{
    return QColor(c.r, c.g, c.b);
}

inline Couleur couleur_de(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// `texte` as close to its hue as it can stay while it reads on `fond` (couleur_lisible).
inline QColor lisible(const QColor& texte, const QColor& fond)
{
    return qcouleur(couleur_lisible(couleur_de(texte), couleur_de(fond)));
}

// Under a dark theme (the palette's text lighter than its background), the background that keeps
// a text of colour `texte` readable: white or black, whichever contrasts more. Nothing under a
// light theme, whose look the windows were drawn for.
inline std::optional<QColor> fond_theme_sombre(const QColor& texte)
{
    const QPalette& p = QApplication::palette();
    if (p.color(QPalette::WindowText).lightness() <= p.color(QPalette::Window).lightness())
        return std::nullopt;
    const Couleur t = couleur_de(texte);
    return rapport_contraste(t, blanc) >= rapport_contraste(t, noir) ? QColor(Qt::white) : QColor(Qt::black);
}

// A control's spoken name, and its description when its tooltip says more than the name. A combo
// box so named reads its choice as its value and says each new one.
void nomme(QWidget* w, const QString& nom, const QString& description = {});

// An event of the windows' own for the screen reader; `ecoute_annonces` hears them too (where no
// screen reader runs, Qt sends none).
void annonce(QAccessibleEvent* e);
void ecoute_annonces(std::function<void(QAccessibleEvent*)> ecoute);

// The roles a screen reader is given beyond the standard ones: windows as frames or dialogs, and
// what donne_role and cache_a_la_lecture mark. Done once, by the first of these calls.
void installe_accessibilite();

// A control read with `role` (a day cell, a picture or a label that acts as a button or a link);
// with `action`, a screen reader's press is Space on it, which sur_entree(…, true, …) answers.
void donne_role(QWidget* w, QAccessible::Role role, bool action = false);

// The days of a year window by the keyboard: `cases` (index 0 unused) stand in columns of
// `par_colonne` slots. Tab stops on one day only; the arrows walk them (Up and Down in a column,
// Left and Right across the columns, hidden slots skipped); the day reached wears a focus frame
// and `montre` is called with its index, to show what the pointer's rest would show.
void marche_au_clavier(const std::vector<QLabel*>& cases, int par_colonne, std::function<void(int)> montre);

// A label whose text another control already says (a day number beside its named date), left out
// of what a screen reader reads.
void cache_a_la_lecture(QWidget* w);

// Links a label to its field: the label's mnemonic gives the field the focus, and the field is
// named by the label's text (without "&" and a closing ":").
void lie_etiquette(QLabel* etiquette, QWidget* champ);

// The keys of a window: Escape presses `retour` (closes the window when null and `echap`), Enter
// presses the focused button, and Enter in a field of the window presses `principal` when given.
void installe_touches(QWidget* fenetre, QAbstractButton* retour, QAbstractButton* principal = nullptr,
                      bool echap = true);

// Enter (and Space when `espace`) on a control runs `action` in its place.
void sur_entree(QWidget* controle, bool espace, std::function<void()> action);

// The text colour of a control, and of a frame's title (which reads the Text role); under a dark
// theme its background with it, so that the text stays readable.
void couleur_texte(QWidget* w, const QColor& c);

// A label at its place in a window, its text aligned as given.
inline QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& r,
                         Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(r);
    l->setAlignment(alignement);
    return l;
}

// A label whose top left corner is at `coin`, as large as its text.
inline QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint coin)
{
    auto* l = etiquette(parent, nom, texte, QRect(coin, QSize()));
    l->adjustSize();
    return l;
}

// A button with its caption and font.
inline QToolButton* bouton(QWidget* parent, const char* nom, const QString& texte, const QRect& r, const QFont& f)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setGeometry(r);
    b->setFont(f);
    return b;
}

// A day label of a year grid: its text colour, and white and bold when it is today.
inline void peint_jour(QLabel* l, const QColor& texte, bool aujourdhui)
{
    QPalette p = l->palette();
    const auto sombre = fond_theme_sombre(texte);
    p.setColor(QPalette::Window,
               aujourdhui   ? QColor(Qt::white)
                   : sombre ? *sombre
                            : QApplication::palette().color(QPalette::Button));
    // Without a fill of its own the label shows its parent's background.
    const QWidget* parent = l->parentWidget();
    const QColor fond =
        aujourdhui || sombre || !parent ? p.color(QPalette::Window) : parent->palette().color(parent->backgroundRole());
    p.setColor(QPalette::WindowText, lisible(texte, fond));
    l->setPalette(p);
    l->setAutoFillBackground(aujourdhui || sombre);
    QFont f = l->font();
    f.setBold(aujourdhui);
    l->setFont(f);
}

// A text laid out in a box: the lines shown, the font they are shown in, and whether some of
// the text was left out (the last line shown then ends with "…").
struct TexteAjuste {
    QStringList lignes;
    QFont police;
    bool coupe = false;
};

// Lays `texte` out in a box of `largeur` × `hauteur` pixels: wrapped at word boundaries (a word
// longer than a line is split), its own line breaks kept, at most `lignes_max` lines (0: as many
// as the height holds, at least one). From the size of `police` down to `minimum` points (0:
// the size of `police` only) the largest size at which the whole text holds is taken; when
// none does, the largest size that shows the most lines shows what fits, and the last line
// ends with "…".
TexteAjuste ajuste_texte(const QString& texte, const QFont& police, int largeur, int hauteur, int lignes_max = 0,
                         double minimum = 0);

// A label that lays its text out with ajuste_texte in its contents rectangle, following its
// alignment: text() keeps the whole text, and when some of it is left out the tooltip shows it
// whole (unless the label has a tooltip of its own).
class EtiquetteAjustee : public QLabel {
public:
    explicit EtiquetteAjustee(QWidget* parent = nullptr, int lignes_max = 0, double minimum = 0);

    TexteAjuste mise_en_page() const;
    bool coupe() const { return mise_en_page().coupe; }
    // The tooltip that the pointer shows: the label's own, else the whole text when cut.
    QString bulle() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    int lignes_max_;
    double minimum_;
    // The last layout, and what it was made for.
    mutable TexteAjuste cache_;
    mutable bool calcule_ = false;
    mutable QString cle_texte_;
    mutable QFont cle_police_;
    mutable QSize cle_taille_;
};

// Draws a list's items as single lines: the item's background and selection as the style draws
// them, then its text on one line, cut with "…" when too long. The standard delegate lays each
// text out several times to allow for wrapping and icons, which one-line text lists never need.
class DelegueLigne : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Shows a line in a one-line box, in `police`: set smaller down to `minimum` points (0: not at
// all) when it is too wide for the box, and when it still is, cut with "…" and given whole as the
// box's tooltip.
void ecrit_ligne_ajustee(QLineEdit* champ, const QString& texte, const QFont& police, double minimum = 0);

// Centres a window on a point (by default the centre of the available screen area) and moves
// it back inside that area as far as it fits; a window larger than the area keeps its top left
// corner inside it, so that its title and its menus stay within reach.
void centre_sur_ecran(QWidget* fenetre, std::optional<QPoint> centre = std::nullopt);

// Shows a window in front of the others, and makes it the active one.
inline void montre_devant(QWidget* fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

// One window of a kind at a time: the first window of type F among `fenetres` that is shown comes
// to the front; when none is (a closed one is on its way out and does not count), `ouvre_nouvelle`
// opens another.
template <class F, class Liste, class Nouvelle> void une_a_la_fois(const Liste& fenetres, Nouvelle ouvre_nouvelle)
{
    for (QObject* o : fenetres)
        if (auto* f = qobject_cast<F*>(o); f && f->isVisible()) {
            f->raise();
            f->activateWindow();
            return;
        }
    ouvre_nouvelle();
}

// The hourglass while a window computes.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

} // namespace orbilune::fenetres
