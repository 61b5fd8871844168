#include "shell/frmmdimain.h"

#include <QMdiArea>
#include <QVBoxLayout>

#include "platform/einzelform.h"
#include "platform/tabstreifen.h"

namespace {
Einzelform<FrmMDIMain> &form()
{
    static Einzelform<FrmMDIMain> f;
    return f;
}
}  // namespace

FrmMDIMain *frmMDIMain()
{
    return form().holen();
}

FrmMDIMain *frmMDIMain_geladen()
{
    return form().falls_geladen();
}

void frmMDIMain_entladen()
{
    form().entladen();
}

FrmMDIMain::FrmMDIMain()
{
    auto *mitte = new QWidget(this);
    auto *layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabNavigation = new TabStreifen(mitte);
    mdi = new QMdiArea(mitte);
    layout->addWidget(tabNavigation);
    layout->addWidget(mdi, 1);
    setCentralWidget(mitte);
}

FrmMDIMain::~FrmMDIMain() = default;

// Caption, size, file pane: filled in with the main window's own work.
void FrmMDIMain::Form_Load() {}
