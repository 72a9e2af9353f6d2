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
    void reinitialise();
    void dessine();
    void page(int sens);
    void change_zoom(const QString& texte);
    void valide_zoom();
    void ouvre_aide();

    EtatDerive etat_;
    QString zoom_valide_ = QStringLiteral("500");
    QPixmap image_;

    QLabel* picture1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* zoom_ = nullptr;
    QToolButton* command1_ = nullptr;
    QToolButton* command2_ = nullptr;
    QToolButton* command3_ = nullptr;
    QToolButton* command4_ = nullptr;
};

} // namespace orbilune
