#include "windows/aide.h"

#include "windows/images_boutons.h"
#include "platform/dossiers.h"
#include "platform/fichiers.h"
#include "platform/shell.h"
#include "fetes/coordonnees_auteurs.h"
#include "fetes/pages_aide.h"
#include "windows/controles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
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

// What the help loads, and the most each may weigh: our pages are a few kilobytes, the style
// sheet under one. A file far larger is damaged, and laying it out would hold the window for
// seconds and take hundreds of megabytes.
struct GenreFichier {
    qint64 taille_max;
    const char* nom;     // "La page d'aide"
    const char* lecture; // what the browser would do with it
    const char* limite;  // the size limit as the message writes it
};

GenreFichier genre_fichier(int type)
{
    switch (type) {
    case QTextDocument::StyleSheetResource:
        return {64 << 10, "La feuille de style", "lue", "64\u00a0ko"};
    case QTextDocument::ImageResource:
        return {1 << 20, "L'image", "lue", "1\u00a0Mo"};
    default:
        return {64 << 10, "La page d'aide", "affichée", "64\u00a0ko"};
    }
}

// Why a file of the help is not read, or empty when it may be: every file is checked before it
// is read. A missing style sheet or image is no fault the user can see; a missing page is.
QString refus_fichier(int type, const QString& nom, plateforme::EtatLecture etat)
{
    const GenreFichier g = genre_fichier(type);
    const QString quoi = QString::fromUtf8(g.nom) + QStringLiteral(" «\u00a0") + nom + QStringLiteral("\u00a0»");
    switch (etat) {
    case plateforme::EtatLecture::ok:
        return {};
    case plateforme::EtatLecture::trop_grand:
        return quoi
            + QStringLiteral(" est trop grande pour être %1 (plus de %2)\u00a0: elle est sans doute endommagée.")
                  .arg(QString::fromUtf8(g.lecture), QString::fromUtf8(g.limite));
    case plateforme::EtatLecture::absent:
        if (type != QTextDocument::HtmlResource)
            return {};
        [[fallthrough]];
    default:
        return quoi + QStringLiteral(" est absente ou endommagée.");
    }
}

} // namespace

// The help's browser: it reads every file a page loads itself, each checked before it is read
// (an ordinary file, within its genre's size), and a page says at its end what it could not load.
class NavigateurAide : public QTextBrowser {
public:
    NavigateurAide(const QString& dossier, QWidget* parent)
        : QTextBrowser(parent),
          dossier_(dossier)
    {
        connect(this, &QTextBrowser::sourceChanged, this, &NavigateurAide::signale_refus);
    }

protected:
    QVariant loadResource(int type, const QUrl& nom) override
    {
        if (type == QTextDocument::HtmlResource)
            refus_.clear(); // a new page
        const QString chemin = chemin_local(nom);
        if (chemin.isEmpty())
            return {};
        auto lu = plateforme::lire_fichier(QFile::encodeName(chemin).toStdString(), false,
                                           static_cast<std::size_t>(genre_fichier(type).taille_max));
        if (type == QTextDocument::HtmlResource && lu.etat == plateforme::EtatLecture::ok && lu.octets.empty())
            lu.etat = plateforme::EtatLecture::erreur; // an empty page is a damaged one
        if (const QString r = refus_fichier(type, QFileInfo(chemin).fileName(), lu.etat); !r.isEmpty()) {
            if (!refus_.contains(r))
                refus_.append(r);
            return {};
        }
        return QByteArray(lu.octets.data(), static_cast<qsizetype>(lu.octets.size()));
    }

private:
    // A file of the help: a relative name lies in the help's folder, where every page lies.
    QString chemin_local(const QUrl& nom) const
    {
        if (nom.isRelative())
            return QDir(dossier_).filePath(nom.path());
        return nom.isLocalFile() ? nom.toLocalFile() : QString();
    }

    // Once a page is loaded: its images are checked now (the layout reads them later), and what
    // could not be loaded is said in place of the page, or at its end.
    void signale_refus()
    {
        const bool page_refusee = document()->isEmpty() && !refus_.isEmpty();
        for (QTextBlock b = document()->begin(); b.isValid() && !page_refusee; b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextFormat f = it.fragment().charFormat(); f.isImageFormat()) {
                    const QString chemin = chemin_local(QUrl(f.toImageFormat().name()));
                    const auto etat = chemin.isEmpty() ? plateforme::EtatLecture::absent
                                                       : etat_avant_lecture(chemin, QTextDocument::ImageResource);
                    if (const QString r =
                            refus_fichier(QTextDocument::ImageResource, QFileInfo(chemin).fileName(), etat);
                        !r.isEmpty() && !refus_.contains(r))
                        refus_.append(r);
                }
        if (refus_.isEmpty())
            return;
        QString html;
        for (const QString& r : refus_)
            html += QStringLiteral("<p>%1</p>").arg(r.toHtmlEscaped());
        html += QStringLiteral("<p>Réinstaller le programme la répare.</p>");
        if (page_refusee) {
            setHtml(html);
            return;
        }
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.insertHtml(QStringLiteral("<hr>") + html);
    }

    // What reading the file would find, without reading it.
    static plateforme::EtatLecture etat_avant_lecture(const QString& chemin, int type)
    {
        const QFileInfo f(chemin);
        if (!f.exists())
            return plateforme::EtatLecture::absent;
        if (!f.isFile())
            return plateforme::EtatLecture::pas_ordinaire;
        if (f.size() > genre_fichier(type).taille_max)
            return plateforme::EtatLecture::trop_grand;
        return f.isReadable() ? plateforme::EtatLecture::ok : plateforme::EtatLecture::erreur;
    }

    QString dossier_;
    QStringList refus_; // what the page shown could not load, in French
};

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
    texte_ = new NavigateurAide(dossier_, droite);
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

// The browser checks the page and what it loads before reading them, and says what is wrong.
void Aide::charge(const QUrl& url)
{
    texte_->setSource(url);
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
