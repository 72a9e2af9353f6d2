#pragma once
// The setup wizard's one window (objectName "Install"): a start page (install or uninstall),
// the installation page, the uninstallation page and the final page, shown one at a time.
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

class FenetreInstallation : public QWidget, private installateur::Interlocuteur {
    Q_OBJECT

public:
    explicit FenetreInstallation(QWidget* parent = nullptr);
    ~FenetreInstallation() override;

    // What the program sets up before its window: the window has no title at all.
    static void prepare_application();

    // Reads Install.inf and prepares the start page; false (after telling the user) when
    // the description is missing, and the program ends.
    bool demarre();

    // Reads Install.inf from the installer's folder into the description text.
    bool lit_fichier_inf();

    // Message boxes go through this answerer when one is set (tests), else to the screen.
    using Repondeur = std::function<installateur::Reponse(const installateur::Boite&)>;
    static void set_repondeur(Repondeur r);
    static installateur::Reponse boite(QWidget* parent, const installateur::Boite& b);

    // True once the user has ended the program (Annuler, Quitter, Lancer).
    bool termine() const { return termine_; }
    const installateur::Installation& etat() const { return inst_; }
    const installateur::Desinstallation& etat_desinstallation() const { return desinst_; }
    std::int16_t page() const { return page_; }
    // How far the copy has gone, from 0 to 100.
    int pourcentage_copie() const;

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
    // Reads the description under its lock; false after telling the user.
    bool lit_description();
    // The program's names, captions and icon on every page.
    void montre_description();
    void remplit_lecteurs();
    void construit_controles();
    void construit_page_depart();
    void construit_page_installation();
    void construit_page_finale();
    // Accessible names of the pictures and unlabelled fields, and the window's keys.
    void construit_acces();
    void construit_page_desinstallation();
    // Lists the installation folder again and shows what the uninstaller may still do.
    void verifier_dossier_desinstallation();
    // Shows the uninstaller's files, kept in desinst_: the list only displays them.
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
    bool installee_ = false;  // the installation has run to its end in this run
    int etapes_copie_ = 0;    // progress steps drawn so far
    float echelle_copie_ = 0; // steps of the whole copy
    bool sablier_ = false;

    QLabel* image_assistant_ = nullptr;
    QPushButton* bouton_aide_ = nullptr;
    QPushButton* bouton_precedent_ = nullptr;
    QPushButton* bouton_suivant_ = nullptr;
    QPushButton* bouton_annuler_ = nullptr;
    QGroupBox* page_depart_ = nullptr;
    QGroupBox* page_installation_ = nullptr;
    QGroupBox* page_desinstallation_ = nullptr;
    BoiteImage* page_finale_ = nullptr;

    QLabel* bienvenue_ = nullptr;
    BoiteImage* icone_programme_ = nullptr;
    QRadioButton* option_installer_ = nullptr;
    QRadioButton* option_desinstaller_ = nullptr;

    QComboBox* lecteur_ = nullptr;
    QLineEdit* repertoire_ = nullptr;
    QCheckBox* case_icones_ = nullptr;
    QCheckBox* case_demarrage_ = nullptr;
    QCheckBox* case_tous_utilisateurs_ = nullptr;
    QLabel* texte_icones_installees_ = nullptr;
    QLabel* texte_compte_copies_ = nullptr;
    QToolButton* bouton_installer_ = nullptr;
    QLabel* cadre_copie_ = nullptr;
    QLabel* ligne_fichier_ = nullptr;
    BoiteImage* barre_progression_ = nullptr;

    QPushButton* bouton_retirer_raccourcis_ = nullptr;
    QPushButton* bouton_effacer_reglages_ = nullptr;
    QLabel* image_desinstallation_ = nullptr;
    QPushButton* bouton_desinstaller_ = nullptr;
    QListWidget* liste_fichiers_ = nullptr;

    QLabel* texte_fin_ = nullptr;
    QLabel* texte_fin_suite_ = nullptr;
    QToolButton* bouton_lancer_ = nullptr;
    QPushButton* bouton_quitter_ = nullptr;
    QPushButton* bouton_a_propos_ = nullptr;
    QLabel* version_ = nullptr;
};

} // namespace orbilune
