#include "windows/controles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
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
    QStringList lignes;
    QTextOption option;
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
    int place = std::max(1, static_cast<int>(std::floor((hauteur + m.leading()) / m.lineSpacing())));
    if (lignes_max > 0)
        place = std::min(place, lignes_max);
    r.lignes = coupe_en_lignes(texte, police, largeur);
    for (const QString& l : r.lignes)
        if (m.horizontalAdvance(l) > largeur + 0.5)
            r.coupe = true; // a single character wider than the box
    if (r.lignes.size() > place) {
        // The last line shown takes what fits of the rest, and ends with "…" in any case.
        const QChar points(0x2026);
        QString derniere = m.elidedText(r.lignes.mid(place - 1).join(QLatin1Char(' ')), Qt::ElideRight, largeur);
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
    while (r.coupe && minimum > 0 && f.pointSizeF() - 0.25 >= minimum) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        r = ajuste_a_la_taille(texte, f, largeur, hauteur, lignes_max);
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
        p.drawText(QRectF(r.left(), y, r.width(), m.height()), int(travers | Qt::AlignTop) | Qt::TextSingleLine, l);
        y += m.lineSpacing();
    }
}

bool EtiquetteAjustee::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString b = bulle();
        if (b.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), b, this);
        return true;
    }
    return QLabel::event(e);
}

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
    const TexteAjuste t = ajuste_texte(texte, police, largeur, QFontMetrics(police).height(), 1, minimum);
    champ->setFont(t.police);
    champ->setText(t.coupe ? t.lignes.value(0) : texte);
    champ->setToolTip(t.coupe ? texte : QString());
    champ->setCursorPosition(0);
}

void centre_sur_ecran(QWidget* fenetre, std::optional<QPoint> centre)
{
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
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
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    if (const auto fond = fond_theme_sombre(c)) {
        // Fields draw their text on Base, the other controls on Window.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w)) {
            p.setColor(QPalette::Base, *fond);
        } else {
            // Buttons fill with Button, the other controls with Window.
            p.setColor(QPalette::Window, *fond);
            p.setColor(w->backgroundRole(), *fond);
            p.setColor(QPalette::Base, *fond);
            w->setAutoFillBackground(true);
        }
    }
    w->setPalette(p);
}

namespace {

// A combo box read by its name, its choice as its value: on this system the standard one takes
// its choice as its name too, which says "2025" where the user needs "Année".
class ListeNommee : public QAccessibleWidget {
public:
    explicit ListeNommee(QWidget* w)
        : QAccessibleWidget(w, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrique_listes(const QString& classe, QObject* o)
{
    auto* w = qobject_cast<QComboBox*>(o);
    if (classe == QLatin1String("QComboBox") && w && !w->accessibleName().isEmpty())
        return new ListeNommee(w);
    return nullptr;
}

} // namespace

void nomme(QWidget* w, const QString& nom, const QString& description)
{
    if (qobject_cast<QComboBox*>(w)) {
        static const bool installee = (QAccessible::installFactory(fabrique_listes), true);
        Q_UNUSED(installee);
        // An editable one's text box is the same field.
        if (auto* c = static_cast<QComboBox*>(w); c->lineEdit())
            c->lineEdit()->setAccessibleName(nom);
    }
    w->setAccessibleName(nom);
    if (!description.isEmpty() && description != nom)
        w->setAccessibleDescription(description);
}

void lie_etiquette(QLabel* etiquette, QWidget* champ)
{
    etiquette->setBuddy(champ);
    if (!champ->accessibleName().isEmpty())
        return;
    QString nom = etiquette->text();
    nom.remove(QLatin1Char('&'));
    nom = nom.trimmed();
    while (nom.endsWith(QLatin1Char(':')))
        nom = nom.chopped(1).trimmed();
    champ->setAccessibleName(nom);
}

namespace {

// Escape and Enter as installe_touches describes them, on the key events that the focused
// control leaves to its window.
class TouchesFenetre : public QObject {
public:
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
        if (o != fenetre_ || e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & ~(Qt::KeypadModifier))
            return false;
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
        if (!focus || focus->window() != fenetre_)
            return false;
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

void sur_entree(QWidget* controle, bool espace, std::function<void()> action)
{
    controle->installEventFilter(new EntreeControle(controle, std::move(action), espace));
}

void installe_touches(QWidget* fenetre, QAbstractButton* retour, QAbstractButton* principal, bool echap)
{
    fenetre->installEventFilter(new TouchesFenetre(fenetre, retour, principal, echap));
}

} // namespace orbilune::fenetres
