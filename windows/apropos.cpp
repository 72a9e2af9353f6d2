#include "windows/apropos.h"

#include "windows/images_boutons.h"
#include "windows/controles.h"
#include "platform/shell.h"
#include "windows/aide.h"
#include "fetes/coordonnees_auteurs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QShortcut>

#include <cmath>

namespace orbilune {

using namespace fenetres;

namespace {

const QColor fond(0, 0, 64);
const QColor bleu_lien(0, 0, 255);

// The authors' names are the labels "Label3" and "Label4".
QString nom_indice_auteur(std::size_t i)
{
    return QStringLiteral("Label%1").arg(3 + static_cast<int>(i));
}

} // namespace

QPixmap image_apropos(int largeur, int hauteur)
{
    QPixmap image(largeur, hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = largeur, h = hauteur;

    QLinearGradient ciel(0, 0, 0, h);
    ciel.setColorAt(0, QColor(8, 10, 40));
    ciel.setColorAt(0.6, QColor(20, 30, 90));
    ciel.setColorAt(1, QColor(0, 0, 64));
    p.fillRect(image.rect(), ciel);

    // Stars at fixed places, so the picture is the same every time.
    p.setPen(Qt::NoPen);
    unsigned graine = 12345;
    for (int i = 0; i < 70; ++i) {
        graine = graine * 1103515245u + 12345u;
        const double x = (graine >> 8) % 1000 / 1000.0 * w;
        graine = graine * 1103515245u + 12345u;
        const double y = (graine >> 8) % 1000 / 1000.0 * h * 0.7;
        const double r = 0.4 + ((graine >> 4) % 10) / 10.0;
        p.setBrush(QColor(255, 255, 230, 120 + static_cast<int>((graine >> 12) % 130)));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // The Moon, a lit sphere with its crescent shadow and a soft halo.
    const QPointF centre(w * 0.58, h * 0.27);
    const double rayon = w * 0.27;
    QRadialGradient halo(centre, rayon * 1.7);
    halo.setColorAt(0, QColor(255, 250, 210, 90));
    halo.setColorAt(1, QColor(255, 250, 210, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, rayon * 1.7, rayon * 1.7);
    QRadialGradient lune(centre - QPointF(rayon * 0.3, rayon * 0.3), rayon * 1.3);
    lune.setColorAt(0, QColor(255, 252, 225));
    lune.setColorAt(1, QColor(205, 195, 150));
    QPainterPath disque;
    disque.addEllipse(centre, rayon, rayon);
    QPainterPath ombre;
    ombre.addEllipse(centre + QPointF(rayon * 0.55, -rayon * 0.2), rayon * 0.92, rayon * 0.92);
    p.fillPath(disque.subtracted(ombre), lune);

    // The program's calendar page, standing on the horizon.
    const int cote = static_cast<int>(w * 0.62);
    p.drawPixmap(QPointF((w - cote) / 2, h - cote - h * 0.06), image_icone(cote));
    return image;
}

Apropos::Apropos(QWidget* principal)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      principal_(principal)
{
    setObjectName(QStringLiteral("apropos"));
    installe_touche_aide(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("À propos ") + qtexte(de_nom(nom_programme)));
    setWindowIcon(icone_orbilune());
    setFixedSize(tw(8790), tw(6015));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fond);
    setPalette(pal);
    setAutoFillBackground(true);
    construit_textes();
    prepare_liens();

    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, &QWidget::close);

    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
}

// The picture on the left; on the right the name, the version, the authors' word and names, the
// web site and the licence.
void Apropos::construit_textes()
{
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(rect_tw(510, 105, 3870, 5760));
    image1->setPixmap(image_apropos(tw(3870), tw(5760)));
    nomme(image1, QStringLiteral("Illustration d'Orbilune"));

    QLabel* l =
        etiquette(QStringLiteral("Label1"), qtexte(nom_programme), bleu_lien, police("Comic Sans MS", 48, true));
    l->setGeometry(rect_tw(4455, -105, 4305, 1365));
    l->setAlignment(Qt::AlignCenter);
    const int milieu = l->geometry().center().x();

    // The version and the web site are sized to their text and centred under the name.
    auto centre_sous_nom = [this, milieu](QLabel* x, int haut) {
        x->adjustSize();
        const int gauche = std::clamp(milieu - x->width() / 2, 0, std::max(0, width() - x->width()));
        x->move(gauche, tw(haut));
    };
    l = etiquette(QStringLiteral("Label6(0)"), qtexte(version_programme), bleu_lien, police("Comic Sans MS", 24, true));
    l->setAlignment(Qt::AlignCenter);
    centre_sous_nom(l, 1095);

    l = etiquette(QStringLiteral("Label2(1)"), QStringLiteral("Deux auteurs que tout séparait, sauf l'Internet."),
                  Qt::white, police("MS Sans Serif", 12, true));
    l->setGeometry(rect_tw(5055, 1980, 3345, 675));
    l->setWordWrap(true);

    // The authors' names, one under the other.
    for (std::size_t i = 0; i < auteurs_.size(); ++i) {
        auteurs_[i] =
            etiquette(nom_indice_auteur(i), qtexte(auteurs[i].nom), bleu_lien, police("MS Sans Serif", 12, true));
        auteurs_[i]->move(tw(6165), tw(2625 + 360 * static_cast<int>(i)));
    }

    l = etiquette(QStringLiteral("Label2(0)"),
                  QStringLiteral("Une remarque ou une suggestion à propos de ce logiciel... Cliquez sur l'un de nos "
                                 "noms pour nous contacter par courriel. Dans tous les cas, ça nous fait plaisir "
                                 "d'avoir votre avis."),
                  Qt::white, police("MS Sans Serif", 12, true));
    l->setGeometry(rect_tw(4590, 3375, 4080, 1845));
    l->setWordWrap(true);

    site_ = etiquette(QStringLiteral("Label6(1)"), QString::fromStdString(hote_site(site_web)), QColor(255, 0, 0),
                      police("Comic Sans MS", 24, true, true));
    site_->setAlignment(Qt::AlignCenter);
    site_->setToolTip(QStringLiteral("Le site d'Orbilune."));
    centre_sous_nom(site_, 5130);

    // The build's version and the licence, small, at the foot of the text column.
    l = etiquette(QStringLiteral("Licence"), QStringLiteral("Logiciel libre, licence GNU GPL version 3 ou ultérieure"),
                  Qt::white, police("MS Sans Serif", 7));
    l->setAlignment(Qt::AlignCenter);
    centre_sous_nom(l, 5700);
}

// The authors' names and the web site are links, for the mouse and the keyboard.
void Apropos::prepare_liens()
{
    // Over the links the pointer becomes the program's icon.
    const QCursor pointeur(icone_orbilune().pixmap(32), 4, 4);
    for (QLabel* lien : {auteurs_[0], auteurs_[1], site_}) {
        lien->adjustSize();
        lien->setCursor(pointeur);
        lien->installEventFilter(this);
        // Tab reaches the links, Enter or Space opens them as a click does.
        lien->setFocusPolicy(Qt::StrongFocus);
        sur_entree(lien, true, [this, lien] { ouvre_lien(lien); });
        donne_role(lien, QAccessible::Link, true);
    }
    for (QLabel* auteur : auteurs_)
        nomme(auteur, auteur->text(), QStringLiteral("Écrire un courriel à %1").arg(auteur->text()));
    nomme(site_, site_->text(), site_->toolTip());
}

QLabel* Apropos::etiquette(const QString& nom, const QString& texte, const QColor& couleur, const QFont& f)
{
    auto* l = new QLabel(texte, this);
    l->setObjectName(nom);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, lisible(couleur, fond));
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

bool Apropos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && ouvre_lien(o))
        return true;
    // The link the keyboard is on: its text, then a dotted frame in its colour around it.
    if (auto* lien = qobject_cast<QLabel*>(o); lien && e->type() == QEvent::Paint && lien->hasFocus()) {
        static_cast<QObject*>(lien)->event(e);
        QPainter p(lien);
        p.setPen(QPen(lien->palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(lien->rect().adjusted(0, 0, -1, -1));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

bool Apropos::ouvre_lien(const QObject* lien)
{
    for (std::size_t i = 0; i < auteurs_.size(); ++i)
        if (lien == auteurs_[i]) {
            plateforme::ouvrir_document(lien_courriel(auteurs[i]));
            return true;
        }
    if (lien != site_)
        return false;
    plateforme::ouvrir_document(std::string(site_web));
    return true;
}

void Apropos::mousePressEvent(QMouseEvent* e)
{
    // Any click outside the links (labels pass their clicks up to here) closes the box.
    e->accept();
    close();
}

void Apropos::closeEvent(QCloseEvent* e)
{
    if (principal_)
        principal_->show();
    e->accept();
}

} // namespace orbilune
