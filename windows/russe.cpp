/*
 * Builds a fixed-size window that shows the Orthodox (Russian) Easter of a chosen year in the
 * Julian and Gregorian calendars, next to the Catholic Easter in France and the number of days
 * between the two, above two columns listing the movable feasts. The constructor builds the
 * controls, connects their signals, takes the year from the main window (or the local clock if
 * there is none), fills the year box and calls calcule. calcule fills every result field from one
 * computation and ends with remplit_fetes, which the calendar radio buttons also call directly. A
 * year typed or picked goes through choisit_annee, which refuses years outside the list and
 * recomputes only when the year changes. ouvre and retour swap visibility with the FormFestara
 * main window, and closeEvent turns a desktop close into retour.
 */
#include "windows/russe.h"

#include "kernel/annees.h"
#include "windows/form_festara.h"
#include "windows/controles.h"
#include "kernel/nombres.h"
#include "platform/horloge.h"
#include "windows/aide.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextOption>
#include <QToolButton>

namespace orbilune {

using namespace fenetres;

namespace {

const QColor rouge_cadre(255, 0, 0);
const QColor bleu_fonce(0, 0, 128);

QGroupBox* cadre(QWidget* parent, const char* nom, const QString& titre, const QRect& place, const QColor& couleur)
{
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QLatin1String(nom));
    g->setGeometry(place);
    couleur_texte(g, couleur);
    return g;
}

// The window's labels are dark blue.
QLabel* etiquette_bleue(QWidget* parent, const char* nom, const QString& texte, const QRect& place)
{
    QLabel* l = etiquette(parent, QLatin1String(nom), texte, place);
    couleur_texte(l, bleu_fonce);
    return l;
}

// Result fields are read-only line edits, so their text can still be selected but never changed by
// hand.
QLineEdit* boite(QWidget* parent, const char* nom, const QRect& place, bool centree)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(nom));
    t->setGeometry(place);
    t->setReadOnly(true);
    couleur_texte(t, Qt::black);
    if (centree)
        t->setAlignment(Qt::AlignCenter);
    return t;
}

// QPlainTextEdit has no alignment setter of its own, so the alignment goes through the document's
// default text option. The names column is right-aligned and the dates column left-aligned, so the
// two meet in the middle.
QPlainTextEdit* colonne(QWidget* parent, const char* nom, const QRect& place, Qt::Alignment alignement)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QLatin1String(nom));
    t->setGeometry(place);
    t->setFrameShape(QFrame::NoFrame);
    t->setReadOnly(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the fifteen lines always fit
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    couleur_texte(t, Qt::black);
    QTextOption option = t->document()->defaultTextOption();
    option.setAlignment(alignement);
    t->document()->setDefaultTextOption(option);
    return t;
}

// The icon sits at 40 by 40 above the text. An empty pixmap, used when there is no main window,
// leaves the text alone.
QToolButton* bouton_image(QWidget* parent, const char* nom, const QString& texte, const QPixmap& image,
                          const QRect& place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setIcon(QIcon(image));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(place);
    return b;
}

// Image1: an onion dome crowned with the three-bar cross, on a pale sky.
QPixmap image_coupole(int taille)
{
    // The drawing uses a 48-unit square scaled to taille. For example, taille 96 gives a scale of
    // 2.0, so the rounded frame at (1,1,46,46) covers pixels 2 to 94.
    QPixmap pm(taille, taille);
    // A transparent fill keeps the corners outside the rounded frame see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 48.0, taille / 48.0);
    QLinearGradient ciel(0, 0, 0, 48);
    ciel.setColorAt(0, QColor(170, 205, 240));
    ciel.setColorAt(1, QColor(235, 244, 252));
    p.setPen(QPen(QColor(90, 110, 140), 1));
    p.setBrush(ciel);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 4, 4);
    // The drum and its window.
    p.setPen(QPen(QColor(120, 110, 100), 0.8));
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(QRectF(15, 30, 18, 16));
    p.setBrush(QColor(60, 70, 110));
    p.drawRoundedRect(QRectF(21.5, 34, 5, 8), 2.5, 2.5);
    // The onion dome.
    QPainterPath bulbe;
    // The outline runs from the tip at (24,9) down the right side to the base at y 30, then back
    // up the left side. The shape mirrors itself around x 24.
    bulbe.moveTo(24, 9);
    bulbe.cubicTo(27, 14, 36, 17, 34, 25);
    bulbe.cubicTo(33, 29, 29, 30, 24, 30);
    bulbe.cubicTo(19, 30, 15, 29, 14, 25);
    bulbe.cubicTo(12, 17, 21, 14, 24, 9);
    // The gradient runs across the dome's width, from x 14 to 34. Its highlight at 0.4 falls at x
    // 22, so the light shows left of centre.
    QLinearGradient or_(14, 0, 34, 0);
    or_.setColorAt(0, QColor(160, 110, 20));
    or_.setColorAt(0.4, QColor(250, 210, 90));
    or_.setColorAt(1, QColor(150, 100, 20));
    p.setPen(QPen(QColor(110, 80, 20), 0.8));
    p.setBrush(or_);
    p.drawPath(bulbe);
    // The cross: a short upper bar, the main bar and the slanted foot bar.
    p.setPen(QPen(QColor(110, 80, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 1.8), QPointF(24, 9.5));
    p.drawLine(QPointF(22.6, 3), QPointF(25.4, 3));
    p.drawLine(QPointF(21.5, 4.8), QPointF(26.5, 4.8));
    p.drawLine(QPointF(22.3, 8), QPointF(25.7, 6.8));
    return pm;
}

} // namespace

Russe::Russe(FormFestara* festara)
    : QWidget(festara, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      festara_(festara)
{
    setObjectName(QStringLiteral("Russe"));
    installe_touche_aide(this);
    setWindowTitle(QStringLiteral("La Pâques orthodoxe (Russe)"));
    if (festara_)
        setWindowIcon(festara_->windowIcon());
    construit_controles();
    connecte();

    // Loading: the main window's year, today's line, the year box, then the computations.
    annee_ = festara_ ? festara_->annee() : plateforme::maintenant_local().annee;
    // Today's line uses the clock again, so it stays on the current date whatever year is shown.
    const auto t = plateforme::maintenant_local();
    label17_->setText(QString::fromStdString(ligne_aujourdhui_orthodoxe(date_civile(t.jour, t.mois, t.annee))));
    for (int a = premiere_annee_orthodoxe; a <= derniere_annee_orthodoxe; ++a)
        combo1_->addItem(QString::number(a));
    // If annee_ is not in the list, findText returns -1 and nothing is selected. setEditText still
    // shows the year in the box.
    combo1_->setCurrentIndex(combo1_->findText(QString::number(annee_)));
    combo1_->setEditText(QString::number(annee_));
    calcule();
}

// The year box loses its focus while the window is destroyed: it must not reach this one then.
Russe::~Russe()
{
    // This cuts the lambda from connecte as well, since this is its context object.
    disconnect(combo1_->lineEdit(), nullptr, this, nullptr);
}

void Russe::construit_controles()
{
    setFont(police("Arial", 9.75, true));
    // Sizes and places throughout are given in twips, and rect_tw converts them. A control's place
    // is relative to the frame it is created in.
    setFixedSize(fenetres::tw(13980), fenetres::tw(9750));

    auto* frame1 = cadre(this, "Frame1", QStringLiteral("La Pâques russe"), rect_tw(240, 120, 6900, 3000), rouge_cadre);
    auto* frame2 =
        cadre(frame1, "Frame2", QStringLiteral("Dans le calendrier julien"), rect_tw(150, 330, 6600, 1230), bleu_fonce);
    labeljulien_ = etiquette_bleue(frame2, "Labeljulien", QString(), rect_tw(180, 330, 6240, 300));
    text3_ = boite(frame2, "Text3", rect_tw(180, 690, 6240, 375), false);
    auto* frame3 = cadre(frame1, "Frame3", QStringLiteral("Dans le calendrier grégorien"),
                         rect_tw(150, 1650, 6600, 1230), bleu_fonce);
    labelgregorien_ = etiquette_bleue(frame3, "Labelgregorien", QString(), rect_tw(180, 330, 6240, 300));
    text4_ = boite(frame3, "Text4", rect_tw(180, 690, 6240, 375), false);

    auto* frame6 =
        cadre(this, "Frame6", QStringLiteral("Année à choisir"), rect_tw(7380, 120, 2640, 1140), rouge_cadre);
    combo1_ = new QComboBox(frame6);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(rect_tw(240, 420, 2160, 480));
    combo1_->setEditable(true);
    // A typed year is never added, so the list stays the fixed range filled by the constructor.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setMaxVisibleItems(20);
    combo1_->setFont(police("MS Sans Serif", 12, true));
    couleur_texte(combo1_, Qt::black);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(rect_tw(10230, 180, 1080, 1080));
    image1->setPixmap(image_coupole(image1->width()));
    nomme(image1, QStringLiteral("Coupole orthodoxe"));

    // The button images are borrowed from the main window under its own button names. Without a
    // main window, the buttons show text only.
    const QPixmap image_info = festara_ ? festara_->image_bouton(QStringLiteral("Command8")) : QPixmap();
    const QPixmap image_retour = festara_ ? festara_->image_bouton(QStringLiteral("Command5")) : QPixmap();
    command1_ = bouton_image(this, "Command1", QStringLiteral("Infos"), image_info, rect_tw(11460, 150, 1140, 1110));
    command2_ =
        bouton_image(this, "Command2", QStringLiteral("&Retour"), image_retour, rect_tw(12660, 150, 1140, 1110));

    auto* frame7 = cadre(this, "Frame7", QStringLiteral("La Pâques catholique en France"),
                         rect_tw(7380, 1380, 6420, 1740), rouge_cadre);
    label2_ = etiquette_bleue(frame7, "Label2", QStringLiteral("Calendrier"), rect_tw(240, 330, 5940, 300));
    text2_ = boite(frame7, "Text2", rect_tw(240, 660, 5940, 375), true);
    auto* label1 = etiquette_bleue(frame7, "Label1", QStringLiteral("Nombre de jours entre les deux fêtes"),
                                   rect_tw(240, 1200, 4200, 300));
    text1_ = boite(frame7, "Text1", rect_tw(4560, 1140, 1620, 375), true);
    lie_etiquette(label1, text1_);
    nomme(text3_, QStringLiteral("Pâques russe dans le calendrier julien"));
    nomme(text4_, QStringLiteral("Pâques russe dans le calendrier grégorien"));
    nomme(text2_, QStringLiteral("Pâques catholique en France"));
    nomme(combo1_, QStringLiteral("Année à choisir"));

    auto* frame5 = cadre(this, "Frame5", QStringLiteral("Les fêtes mobiles orthodoxes Russes"),
                         rect_tw(240, 3240, 13560, 5280), rouge_cadre);
    option1_ = new QRadioButton(QStringLiteral("Calendrier Julien"), frame5);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(rect_tw(3000, 330, 2700, 330));
    // Julian is checked before connecte runs, so no slot fires here, and the first feast list is
    // Julian.
    option1_->setChecked(true);
    couleur_texte(option1_, bleu_fonce);
    option2_ = new QRadioButton(QStringLiteral("Calendrier Grégorien"), frame5);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(rect_tw(7200, 330, 2700, 330));
    couleur_texte(option2_, bleu_fonce);
    list1_ = new QListWidget(frame5);
    list1_->setObjectName(QStringLiteral("List1"));
    // The hidden list is still refilled with one line per feast. What the user sees comes from the
    // two columns below.
    list1_->hide();
    noms_ = colonne(frame5, "Text5(0)", rect_tw(240, 780, 6660, 4320), Qt::AlignRight);
    dates_ = colonne(frame5, "Text5(1)", rect_tw(6900, 780, 6420, 4320), Qt::AlignLeft);
    nomme(noms_, QStringLiteral("Fêtes mobiles orthodoxes russes"));
    nomme(dates_, QStringLiteral("Dates des fêtes mobiles orthodoxes russes"));

    label17_ = etiquette_bleue(this, "Label17", QString(), rect_tw(240, 8640, 13560, 900));
    label17_->setAlignment(Qt::AlignCenter);
    label17_->setWordWrap(true);
}

void Russe::connecte()
{
    // activated fires only when the user picks an item, not on the index set in the constructor,
    // so loading does not call choisit_annee.
    connect(combo1_, &QComboBox::activated, this, &Russe::choisit_annee);
    // Enter, or leaving the box, shows the year typed; a text that begins with no year of the
    // list changes nothing, and the box shows the year again.
    connect(combo1_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        choisit_annee();
        combo1_->setEditText(QString::number(annee_));
    });
    // However the calendar is chosen (click, keyboard, assistive technology), the list follows it.
    connect(option2_, &QRadioButton::toggled, this, &Russe::remplit_fetes);
    connect(command1_, &QToolButton::clicked, this, [this] { ouvre_aide_fenetre(this); });
    connect(command2_, &QToolButton::clicked, this, &Russe::retour);
    installe_touches(this, command2_);
}

void Russe::choisit_annee()
{
    // Only the leading whole number counts: "1990 x" gives 1990, while text with no leading number
    // gives nothing.
    const auto a = entier_en_tete(combo1_->currentText().toStdString());
    if (a && (*a < premiere_annee_orthodoxe || *a > derniere_annee_orthodoxe)) {
        // A year outside the list is refused; the box shows the year shown again before the
        // message, so that the box losing its focus to it does not refuse it twice.
        combo1_->setEditText(QString::number(annee_));
        QMessageBox::warning(
            this, QStringLiteral("Année invalide"),
            QString::fromStdString(message_annee_hors_limites(*a, premiere_annee_orthodoxe, derniere_annee_orthodoxe)));
        return;
    }
    // Empty input or the same year changes nothing, so repeated editingFinished signals for one
    // entry cost no recomputation.
    if (!a || *a == annee_)
        return;
    // The range check above ensures the value fits in an int.
    annee_ = static_cast<int>(*a);
    calcule();
}

void Russe::calcule()
{
    // One call gives every string for annee_. The feast columns are filled last, from the same
    // year.
    const AffichageOrthodoxe a = affichage_orthodoxe(annee_);
    labeljulien_->setText(QString::fromStdString(a.statut_julien));
    text3_->setText(QString::fromStdString(a.paques_julienne));
    labelgregorien_->setText(QString::fromStdString(a.statut_gregorien));
    text4_->setText(QString::fromStdString(a.paques_gregorienne));
    label2_->setText(QString::fromStdString(a.calendrier_catholique));
    text2_->setText(QString::fromStdString(a.paques_catholique));
    text1_->setText(QString::fromStdString(a.ecart_jours));
    remplit_fetes();
}

void Russe::remplit_fetes()
{
    // The calendar is read at call time, so both a year change and a radio toggle use the current
    // choice.
    const auto calendrier = option2_->isChecked() ? Calendrier::gregorien : Calendrier::julien;
    const auto fetes = jours_fetes_orthodoxes(annee_, calendrier);
    list1_->clear();
    for (const JourFeteOrthodoxe& f : fetes)
        list1_->addItem(QString::fromStdString(ligne_fete_orthodoxe(f)));
    // The feasts are split into a names text and a dates text, shown in the two neighbouring
    // columns.
    const ColonnesFetes c = colonnes_fetes(fetes);
    noms_->setPlainText(QString::fromStdString(c.noms));
    dates_->setPlainText(QString::fromStdString(c.dates));
}

void Russe::ouvre()
{
    // The window is centred on the main window only the first time it opens; later openings keep
    // where the user left it. For example, a centre at (500,400) and a 700 by 500 frame give a
    // top-left corner of (150,150).
    if (!centree_ && festara_) {
        const QRect r = frameGeometry();
        move(festara_->frameGeometry().center() - QPoint(r.width() / 2, r.height() / 2));
        centree_ = true;
    }
    show();
    raise();
    activateWindow();
    // The main window stays hidden while this one is shown, and retour shows it again.
    if (festara_)
        festara_->hide();
}

void Russe::retour()
{
    hide();
    if (festara_)
        festara_->show();
}

// Without a control box the window closes only by "&Retour": a close asked by the desktop while it
// is shown does the same. Hidden, it lets the program close it when it ends.
void Russe::closeEvent(QCloseEvent* e)
{
    if (!isVisible()) {
        e->accept();
        return;
    }
    // Ignoring the event keeps the window and its state alive. retour hides it and brings back the
    // main window, and ouvre can show it again later.
    e->ignore();
    retour();
}

} // namespace orbilune
