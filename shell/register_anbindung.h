#pragma once
// The window registry's opening procedures and the language-mode setters, as the start,
// the explorer and the main window call them. Until they are on main, calls do nothing.
#if __has_include("shell/register.h")
#include "shell/register.h"
#else
#include <QString>
class FrmHaupt;
inline FrmHaupt *neues_dokument() { return nullptr; }
inline FrmHaupt *kommandozeile_oeffnen(const QString &) { return nullptr; }
inline void dokument_oeffnen(const QString &) {}
#endif
#if __has_include("shell/sprachmodus.h")
#include "shell/sprachmodus.h"
#else
inline void modus_html() {}
inline void modus_xml() {}
inline void modus_java() {}
inline void modus_basic() {}
inline void modus_cpp() {}
inline void modus_pascal() {}
inline void modus_sql() {}
inline void modus_text() {}
inline void modus_php() {}
inline void modus_purebasic() {}
inline void modus_rapidq() {}
inline void modus_actionscript() {}
inline void modus_asp() {}
inline void modus_aspnet_cs() {}
inline void modus_aspnet_vb() {}
inline void modus_csharp() {}
inline void modus_cfml() {}
inline void modus_css() {}
inline void modus_debuglog() {}
inline void modus_javascript() {}
inline void modus_jsp() {}
inline void modus_perl() {}
inline void modus_php5() {}
inline void modus_vbnet() {}
inline void modus_vbscript() {}
inline void modus_voicexml() {}
inline void modus_vrml() {}
inline void modus_webconfig() {}
inline void modus_wml() {}
inline void modus_xhtml() {}
inline void modus_xsd() {}
inline void modus_xsl() {}
inline void modus_xslt() {}
#endif
