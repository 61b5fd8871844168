#include "shell/frmrecent.h"

#include <QListWidget>
#include <QTabWidget>

#include "platform/einzelform.h"

namespace {
Einzelform<FrmRecent> &form()
{
    static Einzelform<FrmRecent> f;
    return f;
}
}  // namespace

FrmRecent *frmRecent()
{
    return form().holen();
}

FrmRecent *frmRecent_geladen()
{
    return form().falls_geladen();
}

void frmRecent_entladen()
{
    form().entladen();
}

FrmRecent::FrmRecent()
{
    setWindowTitle(QStringLiteral("Sitzungs/Favoriten-Manager"));
    SSTab = new QTabWidget(this);
    lstRecent = new QListWidget;
    lstDateispeicher = new QListWidget;
    lstFavoriten = new QListWidget;
    lstRecent->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstDateispeicher->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SSTab->addTab(lstRecent, QStringLiteral("&Sitzungen"));
    SSTab->addTab(lstDateispeicher, QStringLiteral("&Dateispeicher"));
    SSTab->addTab(lstFavoriten, QStringLiteral("&Favoriten"));
    setCentralWidget(SSTab);
}

FrmRecent::~FrmRecent() = default;

// Reading the three lists comes with the session manager's own work.
void FrmRecent::Form_Load() {}
