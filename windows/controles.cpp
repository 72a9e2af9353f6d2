/*
 * Gathers shared helpers for the program's windows. One part fits text: wrapping and shrinking it
 * in 0.25-point steps down to a minimum, and ending a cut text with "…". EtiquetteAjustee and
 * ecrit_ligne_ajustee use it. Other parts elide a list item's text, place a window on screen and
 * colour its text. For accessibility, one factory is installed once per process and builds each
 * widget's interface from properties that donne_role and cache_a_la_lecture set. Keyboard handling
 * is done by event filters owned by a widget they watch, so the filters go with it: Escape and
 * Enter for a window, Enter on one control, and arrow moves through a grid of day boxes.
 */
#include "windows/controles.h"

#include "fetes/clavier_grille.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace orbilune::fenetres {

namespace {

// The lines of a text wrapped to a width, its own line breaks kept.
QStringList coupe_en_lignes(const QString& texte, const QFont& police, int largeur)
{
    // Carriage returns are removed and trailing newlines dropped, so the text ends on no empty
    // line. A blank paragraph still gives one empty line: "a\n\nb\n" gives "a", "" and "b".
    QStringList lignes;
    QTextOption option;
    // A word wider than the box is split inside the word rather than left overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QString t = texte;
    t.remove(QLatin1Char('\r'));
    while (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    for (const QString& paragraphe : t.split(QLatin1Char('\n'))) {
        if (paragraphe.trimmed().isEmpty()) {
            lignes << QString();
            continue;
        }
        QTextLayout mise_en_page(paragraphe, police);
        mise_en_page.setTextOption(option);
        mise_en_page.beginLayout();
        // createLine returns an invalid line once the paragraph is used up. Each line is given the
        // full width, and its text is trimmed of the spaces at the break.
        for (QTextLine l = mise_en_page.createLine(); l.isValid(); l = mise_en_page.createLine()) {
            l.setLineWidth(largeur);
            lignes << paragraphe.mid(l.textStart(), l.textLength()).trimmed();
        }
        mise_en_page.endLayout();
    }
    return lignes;
}

TexteAjuste ajuste_a_la_taille(const QString& texte, const QFont& police, int largeur, int hauteur, int lignes_max)
{
    TexteAjuste r;
    r.police = police;
    const QFontMetricsF m(police);
    // The last line needs no leading below it. With a height of 40, leading of 2 and line spacing
    // of 14, floor(42 / 14) = 3 lines fit. At least one line is always allowed, even in a box too
    // short for it.
    int place = std::max(1, static_cast<int>(std::floor((hauteur + m.leading()) / m.lineSpacing())));
    // lignes_max of 0 or less sets no limit beyond the height.
    if (lignes_max > 0)
        place = std::min(place, lignes_max);
    r.lignes = coupe_en_lignes(texte, police, largeur);
    for (const QString& l : r.lignes)
        if (m.horizontalAdvance(l) > largeur + 0.5)
            r.coupe = true; // a single character wider than the box
    // With place 2 and lines "a", "b" and "c", the result is "a" followed by "b c" elided to the
    // width.
    if (r.lignes.size() > place) {
        // The last line shown takes what fits of the rest, and ends with "…" in any case.
        const QChar points(0x2026);
        QString derniere = m.elidedText(r.lignes.mid(place - 1).join(QLatin1Char(' ')), Qt::ElideRight, largeur);
        // Even when the joined rest fits the width, an ellipsis is forced so the cut can be seen.
        if (!derniere.endsWith(points))
            derniere = m.elidedText(derniere + points, Qt::ElideRight, largeur);
        r.lignes = r.lignes.mid(0, place - 1);
        r.lignes << derniere;
        r.coupe = true;
    }
    return r;
}

} // namespace

TexteAjuste ajuste_texte(const QString& texte, const QFont& police, int largeur, int hauteur, int lignes_max,
                         double minimum)
{
    TexteAjuste r = ajuste_a_la_taille(texte, police, largeur, hauteur, lignes_max);
    // A text that holds whole at no size keeps the largest one that shows the most lines.
    TexteAjuste coupe = r;
    QFont f = police;
    // Shrinks by 0.25 pt while the text is cut. From 10 pt with a minimum of 9, it tries 9.75,
    // 9.5, 9.25 and 9, then stops. A minimum of 0 turns shrinking off. A font sized in pixels
    // reports -1 points and is never shrunk.
    while (r.coupe && minimum > 0 && f.pointSizeF() - 0.25 >= minimum) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        r = ajuste_a_la_taille(texte, f, largeur, hauteur, lignes_max);
        // Strictly more lines, so on a tie the larger font is kept.
        if (r.coupe && r.lignes.size() > coupe.lignes.size())
            coupe = r;
    }
    return r.coupe ? coupe : r;
}

EtiquetteAjustee::EtiquetteAjustee(QWidget* parent, int lignes_max, double minimum)
    : QLabel(parent),
      lignes_max_(lignes_max),
      minimum_(minimum)
{
}

// The layout is cached under the text, the font and the content size less the margin. It is
// recomputed only when one of them changes.
TexteAjuste EtiquetteAjustee::mise_en_page() const
{
    const QRect r = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    if (!calcule_ || cle_texte_ != text() || cle_police_ != font() || cle_taille_ != r.size()) {
        cache_ = ajuste_texte(text(), font(), r.width(), r.height(), lignes_max_, minimum_);
        cle_texte_ = text();
        cle_police_ = font();
        cle_taille_ = r.size();
        calcule_ = true;
    }
    return cache_;
}

// An explicit tooltip wins. Otherwise the full text is the bubble only when the label shows it
// cut.
QString EtiquetteAjustee::bulle() const
{
    if (!toolTip().isEmpty())
        return toolTip();
    return coupe() ? text() : QString();
}

void EtiquetteAjustee::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const TexteAjuste t = mise_en_page();
    const QRect r = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    const QFontMetricsF m(t.police);
    // The block's height is the lines times the line spacing less one leading. With 2 lines,
    // spacing 14 and leading 2, it is 26, so in a 40-pixel box centred vertically it starts 7
    // pixels down.
    const double hauteur = t.lignes.size() * m.lineSpacing() - m.leading();
    double y = r.top();
    if (alignment() & Qt::AlignVCenter)
        y += (r.height() - hauteur) / 2;
    else if (alignment() & Qt::AlignBottom)
        y += r.height() - hauteur;
    p.setFont(t.police);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const Qt::Alignment travers = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& l : t.lignes) {
        // Each line is drawn alone, aligned across as the label is and from the top of its own
        // slot.
        p.drawText(QRectF(r.left(), y, r.width(), m.height()), int(travers | Qt::AlignTop) | Qt::TextSingleLine, l);
        y += m.lineSpacing();
    }
}

bool EtiquetteAjustee::event(QEvent* e)
{
    // Only a label without an explicit tooltip takes this path; the others get QLabel's usual
    // handling.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString b = bulle();
        // The bubble is hidden when there is nothing to show, so an earlier one does not linger.
        // The event is consumed either way.
        if (b.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), b, this);
        return true;
    }
    return QLabel::event(e);
}

// Paints a list item with its text on one line, cut with "…" at the right.
void DelegueLigne::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QWidget* w = o.widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const QString texte = o.text;
    o.text.clear(); // the style draws the background, the selection and the focus only
    style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(marge, 0, -marge, 0);
    // The text colour follows the item's state: disabled, else normal in an active window, else
    // inactive. Selected items use the highlighted text colour.
    const QPalette::ColorGroup groupe = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (o.state & QStyle::State_Active)                                 ? QPalette::Normal
                                                                           : QPalette::Inactive;
    p->save();
    p->setFont(o.font);
    p->setPen(o.palette.color(groupe, (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(r, static_cast<int>(o.displayAlignment | Qt::TextSingleLine),
                o.fontMetrics.elidedText(texte, Qt::ElideRight, r.width()));
    p->restore();
}

// Shows a text on one line in a line edit, shrinking its font down to minimum.
void ecrit_ligne_ajustee(QLineEdit* champ, const QString& texte, const QFont& police, double minimum)
{
    QStyleOptionFrame option;
    option.initFrom(champ);
    option.lineWidth =
        champ->hasFrame() ? champ->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, champ) : 0;
    const QMargins marges = champ->textMargins();
    // The box keeps two pixels on each side of its text.
    const int largeur = champ->style()->subElementRect(QStyle::SE_LineEditContents, &option, champ).width()
        - marges.left() - marges.right() - 4;
    // The height is one line of the starting font, and at most one line is kept.
    const TexteAjuste t = ajuste_texte(texte, police, largeur, QFontMetrics(police).height(), 1, minimum);
    champ->setFont(t.police);
    // When even the minimum size cuts the text, the elided line is shown and the full text becomes
    // the tooltip. The cursor goes to 0 so the start stays in view.
    champ->setText(t.coupe ? t.lignes.value(0) : texte);
    champ->setToolTip(t.coupe ? texte : QString());
    champ->setCursorPosition(0);
}

void centre_sur_ecran(QWidget* fenetre, std::optional<QPoint> centre)
{
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // Centres the frame on the point given, or on the centre of the available area. The right and
    // bottom are clamped before the left and top, so a window larger than the area keeps its
    // top-left corner visible. With an area 1000 wide and a window 1200 wide, the left ends at 0.
    const QRect zone = ecran->availableGeometry();
    QRect cadre = fenetre->frameGeometry();
    cadre.moveCenter(centre.value_or(zone.center()));
    cadre.moveRight(std::min(cadre.right(), zone.right()));
    cadre.moveBottom(std::min(cadre.bottom(), zone.bottom()));
    cadre.moveLeft(std::max(cadre.left(), zone.left()));
    cadre.moveTop(std::max(cadre.top(), zone.top()));
    fenetre->move(cadre.topLeft());
}

void couleur_texte(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    // Backgrounds change only when fond_theme_sombre(c) yields a colour. Otherwise the palette's
    // own backgrounds stay, and only the text colours are set.
    if (const auto fond = fond_theme_sombre(c)) {
        // Fields draw their text on Base, the other controls on Window.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w)) {
            p.setColor(QPalette::Base, *fond);
        } else {
            // Buttons fill with Button, the other controls with Window.
            p.setColor(QPalette::Window, *fond);
            p.setColor(w->backgroundRole(), *fond);
            p.setColor(QPalette::Base, *fond);
            // Without this, a control that does not fill its own background would not paint the
            // Window colour just set.
            w->setAutoFillBackground(true);
        }
    }
    // The colour asked for, as near as it can stay while it reads on what is behind it.
    p.setColor(QPalette::WindowText, lisible(c, p.color(QPalette::Window)));
    p.setColor(QPalette::Text, lisible(c, p.color(QPalette::Base)));
    w->setPalette(p);
}

namespace {

// These properties are read each time fabrique_accessible builds an interface.
const char* const propriete_role = "orbilune_role";     // the role given by donne_role
const char* const propriete_action = "orbilune_action"; // the role comes with a press action
const char* const propriete_cache = "orbilune_cache";   // left out of what a screen reader reads

// A combo box read by its name, its choice as its value and its text: on this system the standard
// one takes its choice as its name too, which says "2025" where the user needs "Année".
class ListeNommee : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListeNommee(QWidget* w)
        : QAccessibleWidget(w, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the current choice; the name stays the accessible name set on the box.
        if (t == QAccessible::Value)
            return choix();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface: the choice shown, read only.
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    // Positions run over the choice's text: with "2025", text(1, 3) gives "02".
    QString text(int debut, int fin) const override { return choix().mid(debut, fin - debut); }
    int characterCount() const override { return static_cast<int>(choix().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* debut, int* fin) const override
    {
        *debut = *fin = 0;
        return {};
    }

private:
    QString choix() const { return static_cast<QComboBox*>(widget())->currentText(); }
};

// A control given its role by donne_role: its name is its accessible name, else its text when it
// is a label; with an action, pressing it is pressing Space on it.
class ControleRole : public QAccessibleWidget {
public:
    ControleRole(QWidget* w, QAccessible::Role role, bool action)
        : QAccessibleWidget(w, role),
          action_(action)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString texte = QAccessibleWidget::text(t);
        // A label with no accessible name is read by its own text.
        if (t == QAccessible::Name && texte.isEmpty())
            if (auto* l = qobject_cast<QLabel*>(widget()))
                return l->text();
        return texte;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The mark from cache_a_la_lecture is reported as invisible.
        if (widget()->property(propriete_cache).toBool())
            s.invisible = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList noms = QAccessibleWidget::actionNames();
        // The press action comes first in the list of actions.
        if (action_)
            noms.prepend(pressAction());
        return noms;
    }

    void doAction(const QString& nom) override
    {
        // Any other action, or any action on a control without one, goes to the standard handling.
        if (!action_ || nom != pressAction()) {
            QAccessibleWidget::doAction(nom);
            return;
        }
        if (!widget()->isEnabled())
            return;
        // A Space press is sent to the control itself, so its own key handling, or a sur_entree
        // filter set with Space, does the work.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &appui);
    }

private:
    bool action_;
};

// The roles the standard interfaces miss: a window of its own is a frame (a dialog for a QDialog),
// not a filler; the controls donne_role and cache_a_la_lecture mark; the named combo boxes.
QAccessibleInterface* fabrique_accessible(const QString& classe, QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return nullptr;
    // The checks run in order: a role property first, then the hidden mark, then a named combo
    // box, then a window that is a plain QWidget or QDialog. Returning nullptr leaves the widget
    // to the other factories.
    const QVariant role = w->property(propriete_role);
    if (role.isValid())
        return new ControleRole(w, static_cast<QAccessible::Role>(role.toInt()),
                                w->property(propriete_action).toBool());
    if (w->property(propriete_cache).toBool())
        return new ControleRole(w, QAccessible::StaticText, false);
    if (classe == QLatin1String("QComboBox") && !w->accessibleName().isEmpty())
        return new ListeNommee(w);
    if (w->isWindow() && (classe == QLatin1String("QWidget") || classe == QLatin1String("QDialog")))
        return new QAccessibleWidget(w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog : QAccessible::Window);
    return nullptr;
}

} // namespace

namespace {

std::function<void(QAccessibleEvent*)>& ecoute()
{
    // Holds the listener. It stays empty until ecoute_annonces sets one.
    static std::function<void(QAccessibleEvent*)> e;
    return e;
}

} // namespace

void ecoute_annonces(std::function<void(QAccessibleEvent*)> e)
{
    // Replaces any earlier listener; an empty function removes it.
    ecoute() = std::move(e);
}

void annonce(QAccessibleEvent* e)
{
    // The listener sees each event before Qt passes it on.
    if (ecoute())
        ecoute()(e);
    QAccessible::updateAccessibility(e);
}

void installe_accessibilite()
{
    // The static's initialiser installs the factory on the first call only, and C++ makes that
    // initialisation happen once.
    static const bool installee = (QAccessible::installFactory(fabrique_accessible), true);
    Q_UNUSED(installee);
}

namespace {

// An interface made before the control was marked (a name or a text given sends an event that
// makes one) is dropped: the next query makes the marked one.
void oublie_interface(QWidget* w)
{
    // The query builds an interface when none exists. Deleting it either way makes the next query
    // go through fabrique_accessible with the properties just set.
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

} // namespace

void donne_role(QWidget* w, QAccessible::Role role, bool action)
{
    // The factory must be in place for the property to be read.
    installe_accessibilite();
    w->setProperty(propriete_role, static_cast<int>(role));
    w->setProperty(propriete_action, action);
    oublie_interface(w);
}

void cache_a_la_lecture(QWidget* w)
{
    installe_accessibilite();
    w->setProperty(propriete_cache, true);
    oublie_interface(w);
}

void nomme(QWidget* w, const QString& nom, const QString& description)
{
    installe_accessibilite();
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An editable one's text box is the same field.
        if (c->lineEdit())
            c->lineEdit()->setAccessibleName(nom);
        // A new choice is said as the box's new value.
        if (!c->property("orbilune_annonce").toBool()) {
            // The property keeps repeated calls from connecting the announcement twice.
            c->setProperty("orbilune_annonce", true);
            QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] {
                QAccessibleValueChangeEvent e(c, c->currentText());
                annonce(&e);
            });
        }
    }
    w->setAccessibleName(nom);
    // A description equal to the name is left out, so it is not read twice.
    if (!description.isEmpty() && description != nom)
        w->setAccessibleDescription(description);
}

void lie_etiquette(QLabel* etiquette, QWidget* champ)
{
    // The label's & shortcut now moves focus to the field.
    etiquette->setBuddy(champ);
    // A field that already has a name keeps it.
    if (!champ->accessibleName().isEmpty())
        return;
    QString nom = etiquette->text();
    nom.remove(QLatin1Char('&'));
    nom = nom.trimmed();
    while (nom.endsWith(QLatin1Char(':')))
        nom = nom.chopped(1).trimmed();
    nomme(champ, nom);
}

namespace {

// Escape and Enter as installe_touches describes them, on the key events that the focused
// control leaves to its window.
class TouchesFenetre : public QObject {
public:
    // The buttons are held by QPointer, so a button that has been deleted reads as null and is
    // skipped.
    TouchesFenetre(QWidget* fenetre, QAbstractButton* retour, QAbstractButton* principal, bool echap)
        : QObject(fenetre),
          fenetre_(fenetre),
          retour_(retour),
          principal_(principal),
          echap_(echap)
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only key presses that reach the window object itself are handled.
        if (o != fenetre_ || e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Any modifier other than the keypad lets the key pass, so Ctrl+Enter or Shift+Escape are
        // left alone.
        if (k->modifiers() & ~(Qt::KeypadModifier))
            return false;
        // Escape presses the return button, or closes the window when there is none. The key is
        // consumed even when the button is hidden or disabled.
        if (k->key() == Qt::Key_Escape && echap_) {
            if (retour_)
                presse(retour_);
            else
                fenetre_->close();
            return true;
        }
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        QWidget* focus = QApplication::focusWidget();
        // Enter acts only when focus is inside this window.
        if (!focus || focus->window() != fenetre_)
            return false;
        // A focused button is clicked. In a line edit or a combo box, the principal button acts.
        // On any other control, Enter is left alone.
        if (auto* b = qobject_cast<QAbstractButton*>(focus))
            return presse(b);
        if (principal_ && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus)))
            return presse(principal_);
        return false;
    }

private:
    // Only a button the user can see and use acts.
    static bool presse(QAbstractButton* b)
    {
        if (!b->isVisible() || !b->isEnabled())
            return false;
        // A checked button in an exclusive group is not clicked again, but the key is still
        // consumed.
        if (b->isCheckable() && b->isChecked() && qobject_cast<QAbstractButton*>(b)->autoExclusive())
            return true;
        b->click();
        return true;
    }

    QWidget* fenetre_;
    QPointer<QAbstractButton> retour_;
    QPointer<QAbstractButton> principal_;
    bool echap_;
};

} // namespace

namespace {

// Calls the action for Return or Enter, and also for Space when espace is set, and consumes the
// key. Modifiers are not checked, and other keys pass on.
class EntreeControle : public QObject {
public:
    EntreeControle(QWidget* controle, std::function<void()> action, bool espace)
        : QObject(controle),
          action_(std::move(action)),
          espace_(espace)
    {
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche != Qt::Key_Return && touche != Qt::Key_Enter && !(espace_ && touche == Qt::Key_Space))
            return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
    bool espace_;
};

} // namespace

namespace {

// Moves focus through the day boxes with the arrow keys. Slot 0 of cases is unused. Only one box
// at a time takes Tab (StrongFocus); the others take only clicks, so Tab comes back to the last
// box reached. The filter belongs to box 1 and goes with it.
class MarcheJours : public QObject {
public:
    MarcheJours(const std::vector<QLabel*>& cases, int par_colonne, std::function<void(int)> montre)
        : QObject(cases.at(1)),
          cases_(cases),
          par_colonne_(par_colonne),
          montre_(std::move(montre))
    {
        for (std::size_t i = 1; i < cases_.size(); ++i) {
            cases_[i]->installEventFilter(this);
            cases_[i]->setFocusPolicy(i == 1 ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The search starts at slot 1, so slot 0 never matches.
        const auto trouve = std::find(cases_.begin() + 1, cases_.end(), o);
        if (trouve == cases_.end())
            return false;
        auto* l = *trouve;
        const int i = static_cast<int>(trouve - cases_.begin());
        switch (e->type()) {
        case QEvent::FocusIn:
            // The day reached is the one Tab comes back to.
            for (std::size_t k = 1; k < cases_.size(); ++k)
                cases_[k]->setFocusPolicy(cases_[k] == l ? Qt::StrongFocus : Qt::ClickFocus);
            // montre_ receives the box number, counted from 1.
            montre_(i);
            l->update();
            return false;
        case QEvent::FocusOut:
            l->update();
            return false;
        case QEvent::Paint:
            if (!l->hasFocus())
                return false;
            // The label paints itself first, then the focus frame is drawn over it. Returning true
            // keeps it from being painted a second time.
            static_cast<QObject*>(l)->event(e);
            {
                QPainter p(l);
                QStyleOptionFocusRect f;
                f.initFrom(l);
                f.backgroundColor = l->palette().color(l->backgroundRole());
                l->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, l);
            }
            return true;
        case QEvent::KeyPress:
            // Arrow keys are consumed even when no box lies that way, so focus never leaves the
            // grid by an arrow.
            return marche(i, static_cast<QKeyEvent*>(e)->key());
        case QEvent::KeyRelease:
            // A tooltip goes away when a key is released: the arrow or Tab that brought the day
            // here would take away what the day shows.
            if (const int k = static_cast<QKeyEvent*>(e)->key();
                l->hasFocus() && ((k >= Qt::Key_Left && k <= Qt::Key_Down) || k == Qt::Key_Tab || k == Qt::Key_Backtab))
                montre_(i);
            return false;
        default:
            return false;
        }
    }

private:
    bool marche(int i, int touche)
    {
        // Up and down move one box within a column; left and right move a whole column. With 30
        // boxes per column, Right from box 35 aims at box 65.
        const int pas = touche == Qt::Key_Up ? -1
            : touche == Qt::Key_Down         ? 1
            : touche == Qt::Key_Left         ? -par_colonne_
            : touche == Qt::Key_Right        ? par_colonne_
                                             : 0;
        if (pas == 0)
            return false;
        std::vector<bool> visibles(cases_.size());
        for (std::size_t k = 1; k < cases_.size(); ++k)
            visibles[k] = cases_[k]->isVisible();
        // Only visible boxes count. When case_voisine_colonnes finds none, focus stays where it
        // is.
        if (const auto k = case_voisine_colonnes(visibles, par_colonne_, i, pas))
            cases_[static_cast<std::size_t>(*k)]->setFocus(Qt::OtherFocusReason);
        return true;
    }

    std::vector<QLabel*> cases_;
    int par_colonne_;
    std::function<void(int)> montre_;
};

} // namespace

void marche_au_clavier(const std::vector<QLabel*>& cases, int par_colonne, std::function<void(int)> montre)
{
    // With only slot 0 or none, there are no boxes and nothing is installed. This also keeps
    // cases.at(1) in range.
    if (cases.size() > 1)
        new MarcheJours(cases, par_colonne, std::move(montre));
}

void sur_entree(QWidget* controle, bool espace, std::function<void()> action)
{
    // The filter is a child of the control and is deleted with it.
    controle->installEventFilter(new EntreeControle(controle, std::move(action), espace));
}

void installe_touches(QWidget* fenetre, QAbstractButton* retour, QAbstractButton* principal, bool echap)
{
    // The filter is a child of the window, and it sees only the key presses the focused control
    // leaves to the window.
    fenetre->installEventFilter(new TouchesFenetre(fenetre, retour, principal, echap));
}

} // namespace orbilune::fenetres
