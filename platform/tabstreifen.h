#pragma once
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

// A tab strip whose tabs are found by key (caption and tool tip apart), as the document
// tab strips of the main window and the navigation window need. It shows its tabs in one
// row (scrolled so that the selected tab is seen) or wrapped into as many rows as needed.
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
    };
    void neu_anordnen();
    void sichtbar_machen(int index);
    int tabhoehe() const;

    QVector<Tab> m_tabs;
    QVector<QRect> m_rechtecke;
    int m_aktuell = -1;
    int m_versatz = 0;  // one row: pixels scrolled to the left
    bool m_mehrzeilig = false;
};
