#include "codetools/frmdebug.h"

#include "platform/einzelform.h"

KORVANE_EINZELFORM(FrmDebug, frmDebug)

FrmDebug::FrmDebug()
{
    setWindowTitle(QStringLiteral("Klammerdetektiv"));
}

FrmDebug::~FrmDebug() = default;

void FrmDebug::Form_Load() {}

void FrmDebug::Debuggen() {}
