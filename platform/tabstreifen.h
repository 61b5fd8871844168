#pragma once
#include <QIcon>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

// A tab strip whose tabs are found by key (caption and tool tip apart), as the document
// tab strips of the main window and the navigation window need. It shows its tabs in one
// row or wrapped into rows; what does not fit its size scrolls (two arrows, the wheel),
// and the selected tab is always seen.
class TabStreifen : public QWidget {
    Q_OBJECT
public:
    explicit TabStreifen(QWidget *parent = nullptr);

    void hinzufuegen(const QString &schluessel, const QString &beschriftung, const QString &tooltip = QString());
    bool entfernen(const QString &schluessel);
    bool umbenennen(const QString &alt, const QString &neu, const QString &beschriftung, const QString &tooltip);
    bool auswaehlen(const QString &schluessel);  // selects without emitting geklickt
    void leeren();

    int anzahl() const;
    int index_von(const QString &schluessel) const;  // -1 when absent
    QString schluessel(int index) const;
    QString beschriftung(int index) const;
    QString tooltip(int index) const;
    QString ausgewaehlt() const;  // key of the selected tab, "" when none
    int tab_bei(const QPoint &p) const;  // index of the tab under the point, -1 when none
    QRect tab_rechteck(int index) const;
    int zeilen() const;  // rows in use

    // One row, or as many rows as the tabs need.
    void setze_mehrzeilig(bool an);
    bool mehrzeilig() const { return m_mehrzeilig; }

    // Pictures the tabs can show; a tab's picture is its 1-based number in this list
    // (0 shows none).
    void setze_bildliste(const QVector<QIcon> &bilder);
    bool setze_bild(const QString &schluessel, int bild);
    int bild(int index) const;

    // Pixels at the right edge that tabs leave free (for a button of the window there).
    void setze_rand_rechts(int pixel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A tab was chosen with the left button.
    void geklickt(const QString &schluessel);
    // The right button was pressed: the key of the tab under the mouse (of the selected
    // tab when the press was beside the tabs).
    void kontextmenue(const QString &schluessel, const QPoint &globalPos);
    void mittelklick(const QString &schluessel);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool event(QEvent *e) override;

private:
    struct Tab {
        QString schluessel, beschriftung, tooltip;
        int bild = 0;
    };
    void neu_anordnen();
    void sichtbar_machen(int index);
    int tabhoehe() const;
    int tabbreite(const Tab &t) const;
    QIcon bild_von(const Tab &t) const;
    // Width the tabs may use; in one row it leaves room for the two scroll arrows when
    // the tabs do not fit.
    int nutzbreite() const;
    bool pfeile_noetig() const;
    int sichtbare_zeilen() const;
    QRect pfeil_rechteck(bool rechts) const;
    void blaettern(int richtung);

    QVector<Tab> m_tabs;
    QVector<QIcon> m_bilder;
    QVector<QRect> m_rechtecke;
    int m_rand_rechts = 0;
    int m_aktuell = -1;
    int m_versatz = 0;        // one row: pixels scrolled to the left
    int m_zeilenversatz = 0;  // several rows: rows scrolled up
    bool m_pfeile = false;    // the tabs do not fit: scroll arrows shown
    bool m_mehrzeilig = false;
};
