#pragma once
// apropos: the about box. The program's name and version, a word from its two authors with a
// link to write to each of them, and a link to its web site. Any other click closes it and
// brings the main window back.
#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;

namespace orbilune {

class Apropos : public QWidget {
    Q_OBJECT

public:
    // `principal` is the window hidden while the box is shown, shown again when it closes.
    explicit Apropos(QWidget* principal);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construit_textes();
    void prepare_liens();
    QLabel* etiquette(const QString& nom, const QString& texte, const QColor& couleur, const QFont& police);
    // Opens what the link `lien` points to (an author's mail, the web site); false for any other control.
    bool ouvre_lien(const QObject* lien);

    QPointer<QWidget> principal_;
    std::array<QLabel*, 2> auteurs_{}; // the authors' names, each a link to write to them
    QLabel* site_ = nullptr;
};

// The about box's picture: the night sky, the Moon and the program's calendar page.
QPixmap image_apropos(int largeur, int hauteur);

} // namespace orbilune
