#pragma once
// FenetreDeriveEquinoxes: the chart of the day of March of the spring equinox, year after year, over a
// page of a few centuries; the page buttons move it, the span box sets its width in years.
#include "fetes/derive_equinoxes.h"

#include <QDialog>
#include <QIcon>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QToolButton;

namespace orbilune {

class FenetreDeriveEquinoxes : public QDialog {
    Q_OBJECT

public:
    // `icone` is the main window's icon (also the picture of "&Retour"), `image_info` the
    // picture of its help button.
    FenetreDeriveEquinoxes(const QIcon& icone, const QPixmap& image_info, QWidget* parent = nullptr);
    ~FenetreDeriveEquinoxes() override;

    // The chart as drawn, in pixels.
    QPixmap image() const { return image_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construit_controles(const QIcon& icone, const QPixmap& image_info);
    void connecte();
    void reinitialise();
    void dessine();
    void peint_graphique(const PageDerive& page); // the chart of a page, into image_
    void page(int sens);
    void change_duree_saisie(const QString& texte);
    void valide_duree();
    void ouvre_aide();

    EtatDerive etat_;
    QString duree_valide_ = QStringLiteral("500");
    QPixmap image_;

    QLabel* graphique_ = nullptr;
    QLabel* titre_page_ = nullptr;
    QLineEdit* saisie_duree_ = nullptr;
    QToolButton* retour_ = nullptr;
    QToolButton* suivante_ = nullptr;
    QToolButton* precedente_ = nullptr;
    QToolButton* infos_ = nullptr;
};

} // namespace orbilune
