#pragma once
// Install: the setup wizard's one window. A start page (install or uninstall), the
// installation page, the uninstallation page and the final page, shown one at a time.
// Everything it knows of the program comes from Install.inf beside the installer.
#include "install/assistant.h"
#include "install/desinstallation.h"
#include "install/installation.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace orbilune {

class BoiteImage;

class Install : public QWidget, private installateur::Interlocuteur {
    Q_OBJECT

public:
    explicit Install(QWidget* parent = nullptr);
    ~Install() override;

    // What the program sets up before its window: the window has no title at all.
    static void prepare_application();

    // Reads Install.inf and prepares the start page; false (after telling the user) when
    // the description is missing, and the program ends.
    bool demarre();

    // Reads Install.inf from the installer's folder into the description text.
    bool LireFichierINF();

    // Message boxes go through this answerer when one is set (tests), else to the screen.
    using Repondeur = std::function<installateur::Reponse(const installateur::Boite&)>;
    static void set_repondeur(Repondeur r);
    static installateur::Reponse boite(QWidget* parent, const installateur::Boite& b);

    // True once the user has ended the program (Annuler, Quitter, Lancer).
    bool termine() const { return termine_; }
    const installateur::Installation& etat() const { return inst_; }
    const installateur::Desinstallation& etat_desinstallation() const { return desinst_; }
    std::int16_t page() const { return page_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private slots:
    void page_suivante();
    void page_precedente();
    void installation();
    void aide();
    void lancer();
    void a_propos();
    void terminer();
    void retirer_raccourcis();
    void effacer_reglages();
    void desinstaller();

private:
    void construit_controles();
    void construit_page_depart();
    void construit_page_installation();
    void construit_page_finale();
    // Accessible names of the pictures and unlabelled fields, and the window's keys.
    void construit_acces();
    void construit_page_desinstallation();
    // Lists the installation folder again and shows what the uninstaller may still do.
    void verifier_dossier_desinstallation();
    void montre_liste();
    void connecte();
    void applique(const installateur::ChangementPage& c);
    installateur::Choix choix() const;
    std::string dossier_du_lecteur() const;

    // What the installation shows through this window.
    installateur::Reponse demande(const installateur::Boite& b) override;
    void fichier_en_cours(const std::string& texte) override;
    void bulle_fichier(const std::string& texte) override;
    void compte_copies(const std::string& texte) override;
    void debut_copie() override;
    void progression(int nb_etapes, float nb_fichiers) override;
    void sablier(bool actif) override;
    bool evenements() override;
    void installation_terminee() override;
    void bip() override;
    void icones_installees() override;

    std::string texte_inf_;
    std::string dossier_installateur_;
    installateur::Installation inst_;
    installateur::Desinstallation desinst_;
    std::unique_ptr<plateforme::Verrou> verrou_inf_; // Install.inf, while the window lives
    std::int16_t page_ = 0;
    bool termine_ = false;
    bool sablier_ = false;

    QLabel* image2_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* bprec_ = nullptr;
    QPushButton* bsuiv_ = nullptr;
    QPushButton* annul_ = nullptr;
    QGroupBox* frame_depart_ = nullptr;
    QGroupBox* frame_install_ = nullptr;
    QGroupBox* frame_desinst_ = nullptr;
    BoiteImage* picture2_ = nullptr;

    QLabel* lab_info_ = nullptr;
    BoiteImage* picture1_ = nullptr;
    QRadioButton* option_installer_ = nullptr;
    QRadioButton* option_desinstaller_ = nullptr;

    QComboBox* drive1_ = nullptr;
    QLineEdit* reper_ = nullptr;
    QCheckBox* ch_icones_ = nullptr;
    QCheckBox* ch_dem_ = nullptr;
    QCheckBox* all_users_ = nullptr;
    QLabel* lab_i1_ = nullptr;
    QLabel* label6_ = nullptr;
    QToolButton* command1_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* lfic_ = nullptr;
    BoiteImage* pb_ = nullptr;

    QPushButton* command6_ = nullptr;
    QPushButton* command11_ = nullptr;
    QLabel* image1_ = nullptr;
    QPushButton* uninst_ = nullptr;
    QListWidget* file2_ = nullptr;

    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QToolButton* command3_ = nullptr;
    QPushButton* command13_ = nullptr;
    QPushButton* command4_ = nullptr;
    QLabel* label2_ = nullptr;
};

} // namespace orbilune
