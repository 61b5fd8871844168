#include "editor/frmhaupt.h"

#include <QLabel>

FrmHaupt::FrmHaupt(QWidget *parent) : QWidget(parent)
{
    MeCaption = new QLabel(QStringLiteral("unbenannt"), this);
    lblSprache = new QLabel(this);
}

FrmHaupt::~FrmHaupt() = default;

// The window's life cycle, layout and saving come with the editor window's own work.
void FrmHaupt::Form_Load() {}
void FrmHaupt::Form_Activate() {}
bool FrmHaupt::Form_Unload()
{
    return true;
}
void FrmHaupt::Form_Resize() {}
bool FrmHaupt::save_all()
{
    return false;
}
bool FrmHaupt::save_file_as()
{
    return false;
}
