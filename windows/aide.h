#pragma once
// Aide: the program's help, French pages shown in a browser with the contents list beside
// them. One help window at a time; asking for another page shows it in the same window.
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace orbilune {

// Opens the help at a page of the help folder ("index.html", "calendrier-juif.html", ...), near
// `parent`. Without help pages nothing is shown.
void ouvre_aide(QWidget* parent, const QString& page = QStringLiteral("index.html"));

// Opens the help at the page of a window, by its form name ("Russe", "CalJuif", ...).
void ouvre_aide_fenetre(QWidget* fenetre);

// F1 in `fenetre` opens the help at that window's page.
void installe_touche_aide(QWidget* fenetre);

class Aide : public QWidget {
    Q_OBJECT

public:
    // `dossier` is the folder of the help pages.
    explicit Aide(const QString& dossier, QWidget* parent = nullptr);

    void montre_page(const QString& page);
    // The file name of the page shown ("index.html").
    QString page() const;

private:
    void construit_controles();
    QWidget* construit_sommaire(int& largeur); // the contents list; `largeur` gets its width
    QWidget* construit_page();                 // the buttons and the page
    void connecte();
    void charge(const QUrl& url);
    void suit_lien(const QUrl& lien);
    void page_changee(const QUrl& source);

    QString dossier_;
    QListWidget* sommaire_ = nullptr;
    QTextBrowser* texte_ = nullptr;
    QToolButton* retour_ = nullptr;
    QToolButton* avance_ = nullptr;
    QToolButton* accueil_ = nullptr;
};

} // namespace orbilune
