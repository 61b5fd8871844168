#pragma once
#include <QString>
#include <QWidget>

class QTabBar;

// A tab strip whose tabs are found by key (caption and tool tip apart), as the document
// tab strips of the main window and the navigation window need.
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

    // One row, or as many rows as the tabs need.
    void setze_mehrzeilig(bool an);
    bool mehrzeilig() const { return m_mehrzeilig; }

signals:
    void geklickt(const QString &schluessel);
    void kontextmenue(const QString &schluessel, const QPoint &globalPos);

private:
    QTabBar *m_leiste;
    bool m_mehrzeilig = false;
    bool m_still = false;
};
