#include "windows/annee_pataphysique.h"

#include "calendars/annee_pataphysique.h"
#include "calendars/pataphysique.h"
#include "fetes/coordonnees_auteurs.h"
#include "windows/fenetre_principale.h"
#include "windows/images_boutons.h"
#include "windows/controles.h"
#include "platform/horloge.h"
#include "platform/imprimante.h"
#include "windows/aide.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace orbilune {

using namespace fenetres;

namespace {

// Design size of the window's client area, in twips.
constexpr int largeur_fenetre = 15240;
constexpr int hauteur_fenetre = 10560;

QFont arial(double taille, bool gras = false)
{
    return police("Arial", taille, gras);
}

void fond_blanc(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    // A dark theme's light text would not read on it.
    if (fond_theme_sombre(Qt::black) && p.color(QPalette::WindowText).lightness() > 128)
        p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

Jma aujourdhui()
{
    const auto t = plateforme::maintenant_local();
    return {t.jour, t.mois, t.annee};
}

} // namespace

void imprime_calendrier_pataphysique(int annee)
{
    const int debut = annee_debut_impression(annee, aujourdhui().mois);
    const std::vector<std::string> lignes = lignes_calendrier_pataphysique(debut);
    QStringList textes;
    textes.reserve(static_cast<qsizetype>(lignes.size()));
    for (const std::string& l : lignes)
        textes << QString::fromStdString(l);
    plateforme::Imprimante imprimante(QStringLiteral("Calendrier pataphysique"));
    imprimante.nomme(QString::fromStdString(nom_document(sujet_impression_pataphysique(debut))));
    imprimante.imprime_liste(QString::fromUtf8(titre_calendrier_pataphysique.data(),
                                               static_cast<qsizetype>(titre_calendrier_pataphysique.size())),
                             16, textes, 8, 1.0 / 20);
}

FenetreAnneePataphysique::FenetreAnneePataphysique(FenetrePrincipale* principal)
    : QWidget(principal, Qt::Window),
      principal_(principal)
{
    setObjectName(QStringLiteral("CalPata"));
    installe_touche_aide(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Calendrier du père Ubu ( 'Pataphysique)"));
    setWindowIcon(QIcon(dessine_image(QStringLiteral("Command10"), 64)));
    setMouseTracking(true);
    construit_controles();
    construit_grille();
    affiche_annee_pataphysique();

    resize(tw(largeur_fenetre), tw(hauteur_fenetre));
    if (principal_)
        move(principal_->geometry().center() - rect().center());
}

void FenetreAnneePataphysique::construit_controles()
{
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameShape(QFrame::NoFrame);
    frame1_->setFont(arial(8.25));
    frame1_->resize(tw(largeur_fenetre), tw(hauteur_fenetre));
    frame1_->setMouseTracking(true);

    label1_ = new QLabel(frame1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(rect_tw(90, 60, 15030, 300));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFont(arial(9.75, true));
    couleur_texte(label1_, QColor(128, 0, 128));

    label2_ = new QLabel(frame1_);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(rect_tw(90, 9720, 12960, 600));
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label2_->setFont(arial(18));
    couleur_texte(label2_, QColor(0, 0, 128));

    // The legend of the feast classes, shown while the pointer rests on Label2.
    frame2_ = new QFrame(frame1_);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setFrameShape(QFrame::Box);
    frame2_->setAutoFillBackground(true);
    frame2_->setGeometry(rect_tw(9840, 7860, 3210, 1800));
    const auto legende = legende_fetes_pataphysiques();
    for (std::size_t i = 0; i < legende.size(); ++i) {
        auto* l = new QLabel(QString::fromStdString(legende[i].texte), frame2_);
        l->setObjectName(nom_indice("Label3", static_cast<int>(i)));
        l->setGeometry(rect_tw(120, 90 + 270 * static_cast<int>(i), 3000, 255));
        l->setFont(arial(9, legende[i].style.gras));
        couleur_texte(l, qcouleur(legende[i].style.couleur));
    }
    frame2_->hide();

    command5_ = new QToolButton(frame1_);
    command5_->setObjectName(QStringLiteral("Command5"));
    command5_->setGeometry(rect_tw(13230, 9690, 720, 720));
    command5_->setIcon(QIcon(dessine_image(QStringLiteral("Imprim"), 64)));
    command5_->setIconSize(QSize(tw(720) - 10, tw(720) - 10));
    command5_->setToolTip(QStringLiteral("Imprimer le calendrier 'pataphysique de l'année"));
    connect(command5_, &QToolButton::clicked, this,
            [this] { imprime_calendrier_pataphysique(principal_ ? principal_->annee() : aujourdhui().annee); });

    image1_ = new QLabel(frame1_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(rect_tw(14130, 9690, 720, 720));
    image1_->setPixmap(dessine_image(QStringLiteral("Command10"), tw(720)));
    nomme(image1_, QStringLiteral("Calendrier 'Pataphysique"));
    nomme(command5_, command5_->toolTip());

    // Outside the visible area, as in the form; it does nothing.
    auto* command1 = new QToolButton(this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(-tw(2000), -tw(2000), tw(1000), tw(400));
    command1->hide(); // off the screen: no Tab stop and no action either
    installe_touches(this, nullptr);
}

void FenetreAnneePataphysique::construit_grille()
{
    QPalette entete = palette();
    entete.setColor(QPalette::WindowText, Qt::black);
    int gauche = 90;
    for (int k = 1; k <= 13; ++k) {
        auto* m = new QLabel(frame1_);
        const std::string_view nom = noms_mois_pataphysiques[static_cast<std::size_t>(k)];
        m->setText(QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())));
        m->setObjectName(nom_indice("Mois", k));
        m->setGeometry(rect_tw(gauche, 405, 1140, 285));
        m->setFrameShape(QFrame::Box);
        m->setAlignment(Qt::AlignCenter);
        m->setPalette(entete);
        if (const auto fond = fond_theme_sombre(Qt::black)) {
            QPalette p = entete;
            p.setColor(QPalette::Window, *fond);
            m->setPalette(p);
            m->setAutoFillBackground(true);
        }
        mois_[static_cast<std::size_t>(k)] = m;
        for (int j = 1; j <= 29; ++j) {
            const int s = case_pataphysique(k, j);
            const int haut = 300 * j + 600;
            auto* jour = new QLabel(QString::number(j), frame1_);
            jour->setObjectName(nom_indice("Jour", s));
            jour->setGeometry(rect_tw(gauche + 200, haut, 300, 285));
            jour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* jourg = new QLabel(frame1_);
            jourg->setObjectName(nom_indice("JourG", s));
            jourg->setGeometry(rect_tw(gauche + 200 + 350, haut, 660, 285));
            jourg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            jour_[static_cast<std::size_t>(s)] = jour;
            jourg_[static_cast<std::size_t>(s)] = jourg;
        }
        gauche += 1140 + 10;
    }
    frame2_->raise();
    // Entering any control of the calendar updates Label2 or hides the legend (below).
    for (QObject* o : frame1_->children())
        if (o != frame2_ && o->isWidgetType())
            o->installEventFilter(this);
}

void FenetreAnneePataphysique::affiche_annee_pataphysique()
{
    const AnneePataphysique a = annee_pataphysique(aujourdhui());
    for (int s = 1; s <= nombre_cases_pataphysiques; ++s) {
        const CasePataphysique& c = a.cases[static_cast<std::size_t>(s)];
        QLabel* l = jourg_[static_cast<std::size_t>(s)];
        l->setText(QString::fromStdString(c.code_jour));
        l->setToolTip(QString::fromStdString(c.fete));
        couleur_texte(l, qcouleur(c.style.couleur));
        QFont f = l->font();
        f.setBold(c.style.gras);
        l->setFont(f);
    }
    if (a.case_du_jour > 0) {
        fond_blanc(jour_[static_cast<std::size_t>(a.case_du_jour)]);
        fond_blanc(jourg_[static_cast<std::size_t>(a.case_du_jour)]);
    }
    label1_->setText(QString::fromStdString(a.ligne_du_jour));
    for (int k = 1; k <= 13; ++k)
        for (int j = 1; j <= 29; ++j) {
            const int s = case_pataphysique(k, j);
            const CasePataphysique& c = a.cases[static_cast<std::size_t>(s)];
            jourg_[static_cast<std::size_t>(s)]->setAccessibleName(
                qtexte(nom_jour_annee(j, noms_mois_pataphysiques[static_cast<std::size_t>(k)], std::nullopt,
                                      c.code_jour, c.fete, s == a.case_du_jour)));
        }
}

void FenetreAnneePataphysique::montre_fete(const QLabel* jourg)
{
    label2_->setText(jourg->toolTip());
    couleur_texte(label2_, jourg->palette().color(QPalette::WindowText));
    // Arial 18, smaller only for the few feasts too long for the line.
    QFont f = arial(18, jourg->font().bold());
    while (f.pointSizeF() > 10 && QFontMetrics(f).horizontalAdvance(label2_->text()) > label2_->width())
        f.setPointSizeF(f.pointSizeF() - 1);
    label2_->setFont(f);
}

bool FenetreAnneePataphysique::eventFilter(QObject* o, QEvent* e)
{
    // The legend shows while the pointer rests on Label2 or on the legend itself, and goes away
    // as soon as it reaches another control or the background.
    if (e->type() == QEvent::Enter) {
        if (o == label2_) {
            frame2_->show();
        } else {
            frame2_->hide();
            if (auto* l = qobject_cast<QLabel*>(o); l && l->objectName().startsWith(QLatin1String("JourG(")))
                montre_fete(l);
        }
    }
    return QWidget::eventFilter(o, e);
}

void FenetreAnneePataphysique::mouseMoveEvent(QMouseEvent* e)
{
    // Moves over the background of the window and of Frame1 (which tracks the pointer) end here.
    const QPoint p = frame1_->mapFrom(this, e->position().toPoint());
    if (frame2_->isVisible() && !label2_->geometry().contains(p) && !frame2_->geometry().contains(p))
        frame2_->hide();
    QWidget::mouseMoveEvent(e);
}

void FenetreAnneePataphysique::mousePressEvent(QMouseEvent* e)
{
    // A click anywhere on the calendar (labels pass their clicks up to here) closes it.
    e->accept();
    close();
}

void FenetreAnneePataphysique::resizeEvent(QResizeEvent* e)
{
    // The calendar keeps its size and stands in the middle of a larger (maximised) window.
    frame1_->move(std::max(0, (width() - frame1_->width()) / 2), std::max(0, (height() - frame1_->height()) / 2));
    QWidget::resizeEvent(e);
}

} // namespace orbilune
