#include "windows/aide.h"

#include "windows/images_boutons.h"
#include "platform/dossiers.h"
#include "platform/shell.h"
#include "fetes/coordonnees_auteurs.h"
#include "fetes/pages_aide.h"
#include "windows/controles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace orbilune {

using namespace fenetres;

namespace {

// "Aide d'Orbilune".
QString titre_aide()
{
    return QStringLiteral("Aide ") + qtexte(de_nom(nom_programme));
}

QToolButton* bouton(QWidget* parent, const char* nom, const QString& texte, QStyle::StandardPixmap icone,
                    const QString& bulle)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setText(texte);
    b->setIcon(parent->style()->standardIcon(icone));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setToolTip(bulle);
    b->setAutoRaise(true);
    return b;
}

} // namespace

void ouvre_aide(QWidget* parent, const QString& page)
{
    const std::string index = plateforme::chemin_donnee("aide/index.html");
    if (index.empty()) {
        // Installed from the installation medium, the help travels as one page for the browser.
        if (const std::string unique = plateforme::chemin_donnee("aide-orbilune.html"); !unique.empty())
            plateforme::ouvrir_document(unique);
        return;
    }
    // Under a modal window (the equinox drift) the help must belong to it to take the user's
    // clicks; elsewhere it stands on its own.
    QWidget* modale = QApplication::activeModalWidget();
    static QPointer<Aide> fenetre;
    if (fenetre && fenetre->parentWidget() != modale) {
        fenetre->close();
        delete fenetre;
    }
    if (!fenetre) {
        fenetre = new Aide(QFileInfo(QString::fromStdString(index)).absolutePath(), modale);
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        centre_sur_ecran(fenetre, parent ? std::optional(parent->window()->geometry().center()) : std::nullopt);
    }
    fenetre->montre_page(page);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

Aide::Aide(const QString& dossier, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dossier_(dossier)
{
    setObjectName(QStringLiteral("Aide"));
    setWindowIcon(icone_orbilune());
    setWindowTitle(titre_aide());
    construit_controles();
    // Within the screen, however it is scaled.
    QSize taille(960, 680);
    if (const QScreen* ecran = screen())
        taille = taille.boundedTo(ecran->availableGeometry().size() - QSize(40, 60));
    resize(taille);
}

void Aide::construit_controles()
{
    int largeur_sommaire = 0;
    QWidget* gauche = construit_sommaire(largeur_sommaire);
    QWidget* droite = construit_page();
    auto* separation = new QSplitter(Qt::Horizontal, this);
    separation->addWidget(gauche);
    separation->addWidget(droite);
    separation->setStretchFactor(1, 1);
    separation->setSizes({largeur_sommaire + 10, 700});
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(separation);
    connecte();
}

QWidget* Aide::construit_sommaire(int& largeur)
{
    auto* gauche = new QWidget;
    auto* vg = new QVBoxLayout(gauche);
    vg->setContentsMargins(6, 6, 0, 6);
    auto* titre = new QLabel(QStringLiteral("<b>Sommaire</b>"), gauche);
    vg->addWidget(titre);
    sommaire_ = new QListWidget(gauche);
    sommaire_->setObjectName(QStringLiteral("Sommaire"));
    sommaire_->setSpacing(2);
    QFont police_sommaire = sommaire_->font();
    police_sommaire.setPointSizeF(police_sommaire.pointSizeF() + 1);
    sommaire_->setFont(police_sommaire);
    QFont gras = police_sommaire;
    gras.setBold(true);
    // The introduction heads the list, in bold; the pages it leads to stand indented below it.
    // The list is wide enough for the longest title, with its indent and a scroll bar beside it.
    largeur = 0;
    for (const PageAide& p : pages_aide) {
        const bool accueil = sommaire_->count() == 0;
        auto* it = new QListWidgetItem((accueil ? QString() : QStringLiteral("   ")) + qtexte(p.titre), sommaire_);
        if (accueil)
            it->setFont(gras);
        largeur = std::max(largeur, QFontMetrics(accueil ? gras : police_sommaire).horizontalAdvance(it->text()));
    }
    largeur += 2 * sommaire_->spacing() + 2 * sommaire_->frameWidth() + 12
        + sommaire_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sommaire_);
    sommaire_->setMinimumWidth(largeur);
    vg->addWidget(sommaire_);
    nomme(sommaire_, QStringLiteral("Sommaire de l'aide"));
    return gauche;
}

QWidget* Aide::construit_page()
{
    auto* droite = new QWidget;
    auto* vd = new QVBoxLayout(droite);
    vd->setContentsMargins(0, 6, 6, 6);
    auto* barre = new QHBoxLayout;
    retour_ = bouton(droite, "Retour", QStringLiteral("Précédente"), QStyle::SP_ArrowBack,
                     QStringLiteral("Revenir à la page vue avant"));
    avance_ = bouton(droite, "Avance", QStringLiteral("Suivante"), QStyle::SP_ArrowForward,
                     QStringLiteral("Aller à la page vue après"));
    accueil_ = bouton(droite, "Accueil", QStringLiteral("Accueil"), QStyle::SP_DirHomeIcon,
                      QStringLiteral("Revenir à la page d'accueil de l'aide"));
    barre->addWidget(retour_);
    barre->addWidget(avance_);
    barre->addWidget(accueil_);
    barre->addStretch();
    vd->addLayout(barre);
    texte_ = new QTextBrowser(droite);
    texte_->setObjectName(QStringLiteral("Texte"));
    texte_->setOpenLinks(false);
    texte_->setSearchPaths({dossier_});
    vd->addWidget(texte_);
    retour_->setEnabled(false);
    avance_->setEnabled(false);
    nomme(texte_, QStringLiteral("Page d'aide"));
    return droite;
}

void Aide::connecte()
{
    // A line of the contents is the page of the same rank.
    const auto montre_ligne = [this](QListWidgetItem* it) {
        montre_page(qtexte(pages_aide[static_cast<std::size_t>(sommaire_->row(it))].fichier));
    };
    connect(sommaire_, &QListWidget::itemClicked, this, montre_ligne);
    connect(sommaire_, &QListWidget::itemActivated, this, montre_ligne);
    connect(texte_, &QTextBrowser::anchorClicked, this, &Aide::suit_lien);
    connect(texte_, &QTextBrowser::sourceChanged, this, &Aide::page_changee);
    connect(texte_, &QTextBrowser::backwardAvailable, retour_, &QWidget::setEnabled);
    connect(texte_, &QTextBrowser::forwardAvailable, avance_, &QWidget::setEnabled);
    connect(retour_, &QToolButton::clicked, texte_, &QTextBrowser::backward);
    connect(avance_, &QToolButton::clicked, texte_, &QTextBrowser::forward);
    connect(accueil_, &QToolButton::clicked, this, [this] { montre_page(QStringLiteral("index.html")); });
    installe_touches(this, nullptr, nullptr, false); // Enter presses the focused button
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(echap, &QShortcut::activated, this, &QWidget::close);
}

void Aide::montre_page(const QString& page)
{
    QString fichier = QFileInfo(page).fileName();
    if (fichier.isEmpty() || !QFileInfo::exists(QDir(dossier_).filePath(fichier)))
        fichier = QStringLiteral("index.html");
    const QUrl url = QUrl::fromLocalFile(QDir(dossier_).filePath(fichier));
    if (texte_->source() != url)
        charge(url);
}

// A help page is a few kilobytes: an empty, unreadable or huge file (which the text layout could
// take minutes, or all the memory, to lay out) is not shown; the browser says what is wrong.
void Aide::charge(const QUrl& url)
{
    constexpr qint64 taille_max_page = 4 << 20;
    const QFileInfo f(url.toLocalFile());
    QString refus;
    if (!f.isFile() || !f.isReadable() || f.size() == 0)
        refus = QStringLiteral("La page d'aide «\u00a0%1\u00a0» est absente ou endommagée.");
    else if (f.size() > taille_max_page)
        refus =
            QStringLiteral("La page d'aide «\u00a0%1\u00a0» est trop grande pour être affichée (plus de 4 Mo)\u00a0: "
                           "elle est sans doute endommagée.");
    if (refus.isEmpty()) {
        texte_->setSource(url);
        return;
    }
    texte_->setHtml(QStringLiteral("<p>%1</p><p>Réinstaller le programme la répare.</p>")
                        .arg(refus.arg(f.fileName()).toHtmlEscaped()));
}

QString Aide::page() const
{
    return QFileInfo(texte_->source().toLocalFile()).fileName();
}

void Aide::suit_lien(const QUrl& lien)
{
    const QUrl cible = texte_->source().resolved(lien);
    if (cible.isLocalFile()) {
        // Pages of the help stay in the help; a link to a missing page changes nothing.
        const QFileInfo f(cible.toLocalFile());
        if (f.exists() && QDir(f.absolutePath()) == QDir(dossier_))
            charge(cible);
        return;
    }
    // Web and mail links go to the desktop's own programs; nothing else leaves the help.
    const QString schema = cible.scheme();
    if (schema == QLatin1String("http") || schema == QLatin1String("https") || schema == QLatin1String("mailto"))
        plateforme::ouvrir_document(cible.toString().toStdString());
}

void Aide::page_changee(const QUrl& source)
{
    // The browser announces the new page before source() reports it: read it from the signal.
    const int rang = rang_page_aide(QFileInfo(source.toLocalFile()).fileName().toStdString());
    {
        const QSignalBlocker bloque(sommaire_);
        sommaire_->setCurrentRow(rang);
    }
    const QString titre = texte_->documentTitle();
    setWindowTitle(titre.isEmpty() ? titre_aide() : titre_aide() + QStringLiteral(" — ") + titre);
}

void ouvre_aide_fenetre(QWidget* fenetre)
{
    const std::string_view page = page_aide_fenetre(fenetre->objectName().toStdString());
    ouvre_aide(fenetre, QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
}

void installe_touche_aide(QWidget* fenetre)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenetre);
    QObject::connect(f1, &QShortcut::activated, fenetre, [fenetre] { ouvre_aide_fenetre(fenetre); });
}

} // namespace orbilune
