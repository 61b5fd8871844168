#pragma once
#include <QAbstractTableModel>
#include <QVector>
#include <QWidget>

class QAction;
class QListView;
class QMenuBar;
class QProgressBar;
class QStringListModel;
class QTreeView;

// One row of the full list: a bracket, its kind and its verdict.
struct Klammer {
    qint64 position = 0;  // 1-based character position in the text
    bool auf = false;     // "<" (a tag opens) or ">"
    bool fehler = false;
};

// The full list's rows; a model, so that a page with millions of brackets is listed at once.
class Klammerliste : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void setzen(QVector<Klammer> zeilen);
    const QVector<Klammer> &zeilen() const { return m_zeilen; }

private:
    QVector<Klammer> m_zeilen;
};

// The bracket checker "Klammerdetektiv": lists every angle bracket of the active document
// with its verdict. One window for the whole program, kept until closed.
class FrmDebug : public QWidget {
    Q_OBJECT
public:
    FrmDebug();
    ~FrmDebug() override;
    void Form_Load();
    // Checks the active document.
    void Debuggen();

    void mnuStart_Click();
    void mnuFehler_Click();
    void mnuEnde_Click();
    void DebugList_Click();
    void FehlerList_Click();

    QMenuBar *menueleiste = nullptr;
    QAction *mnuEnde = nullptr;
    QAction *mnuStart = nullptr;
    QAction *mnuFehler = nullptr;
    QTreeView *DebugList = nullptr;
    Klammerliste *debugModell = nullptr;
    QListView *FehlerList = nullptr;
    QStringListModel *fehlerModell = nullptr;
    QProgressBar *pgbStatus = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void anordnen();
    void springen(qint64 wert);
};

FrmDebug *frmDebug();
FrmDebug *frmDebug_geladen();
void frmDebug_entladen();
