#include "shell/sprachmodus.h"

#include <QLabel>

#include "editor/frmhaupt.h"
#include "platform/codeeditor.h"
#include "shell/gemeinsam.h"

namespace {

// The setters differ only in the name and the flag they set; one table carries both.
enum Modus {
    M_HTML, M_XML, M_JAVA, M_BASIC, M_CPP, M_PASCAL, M_SQL, M_TEXT, M_PHP, M_PUREBASIC, M_RAPIDQ,
    M_ACTIONSCRIPT, M_ASP, M_ASPNET_CS, M_ASPNET_VB, M_CSHARP, M_CFML, M_CSS, M_DEBUGLOG,
    M_JAVASCRIPT, M_JSP, M_PERL, M_PHP5, M_VBNET, M_VBSCRIPT, M_VOICEXML, M_VRML, M_WEBCONFIG,
    M_WML, M_XHTML, M_XSD, M_XSL, M_XSLT, M_ANZAHL
};

const QVector<Sprachmodus> &tabelle()
{
    static const QVector<Sprachmodus> t = {
        {"HTML", &ist_html, modus_html},
        {"XML", &ist_xml, modus_xml},
        {"Java", &ist_java, modus_java},
        {"Basic", &ist_basic, modus_basic},
        {"C/C++", &ist_cpp, modus_cpp},
        {"Pascal", &ist_pascal, modus_pascal},
        {"SQL", &ist_sql, modus_sql},
        {"Text", &ist_text, modus_text},
        {"PHP", &ist_php, modus_php},
        {"PureBasic", &ist_purebasic, modus_purebasic},
        {"Rapid-Q", &ist_rapidq, modus_rapidq},
        {"ActionScript", &ist_actionscript, modus_actionscript},
        {"ASP", &ist_asp, modus_asp},
        {"ASP.NET(C#)", &ist_aspnet_cs, modus_aspnet_cs},
        {"ASP.NET(VB.NET)", &ist_aspnet_vb, modus_aspnet_vb},
        {"C#", &ist_csharp, modus_csharp},
        {"CFML", &ist_cfml, modus_cfml},
        {"CSS", &ist_css, modus_css},
        {"Debug_Log", &ist_debuglog, modus_debuglog},
        {"JavaScript", &ist_javascript, modus_javascript},
        {"JSP", &ist_jsp, modus_jsp},
        {"Perl", &ist_perl, modus_perl},
        {"PHP5", &ist_php5, modus_php5},
        {"VB.NET", &ist_vbnet, modus_vbnet},
        {"VBScript", &ist_vbscript, modus_vbscript},
        {"VoiceXML", &ist_voicexml, modus_voicexml},
        {"VRML", &ist_vrml, modus_vrml},
        {"Web.Config", &ist_webconfig, modus_webconfig},
        {"WML", &ist_wml, modus_wml},
        {"XHTML", &ist_xhtml, modus_xhtml},
        {"XSD", &ist_xsd, modus_xsd},
        {"XSL", &ist_xsl, modus_xsl},
        {"XSLT", &ist_xslt, modus_xslt},
    };
    return t;
}

void setzen(Modus m)
{
    const Sprachmodus &zeile = tabelle().at(m);
    sprachmodus = QString::fromUtf8(zeile.name);
    modusflags_setzen(zeile.flag);
}

}  // namespace

void modus_html() { setzen(M_HTML); }
void modus_xml() { setzen(M_XML); }
void modus_java() { setzen(M_JAVA); }
void modus_basic() { setzen(M_BASIC); }
void modus_cpp() { setzen(M_CPP); }
void modus_pascal() { setzen(M_PASCAL); }
void modus_sql() { setzen(M_SQL); }
void modus_text() { setzen(M_TEXT); }
void modus_php() { setzen(M_PHP); }
void modus_purebasic() { setzen(M_PUREBASIC); }
void modus_rapidq() { setzen(M_RAPIDQ); }
void modus_actionscript() { setzen(M_ACTIONSCRIPT); }
void modus_asp() { setzen(M_ASP); }
void modus_aspnet_cs() { setzen(M_ASPNET_CS); }
void modus_aspnet_vb() { setzen(M_ASPNET_VB); }
void modus_csharp() { setzen(M_CSHARP); }
void modus_cfml() { setzen(M_CFML); }
void modus_css() { setzen(M_CSS); }
void modus_debuglog() { setzen(M_DEBUGLOG); }
void modus_javascript() { setzen(M_JAVASCRIPT); }
void modus_jsp() { setzen(M_JSP); }
void modus_perl() { setzen(M_PERL); }
void modus_php5() { setzen(M_PHP5); }
void modus_vbnet() { setzen(M_VBNET); }
void modus_vbscript() { setzen(M_VBSCRIPT); }
void modus_voicexml() { setzen(M_VOICEXML); }
void modus_vrml() { setzen(M_VRML); }
void modus_webconfig() { setzen(M_WEBCONFIG); }
void modus_wml() { setzen(M_WML); }
void modus_xhtml() { setzen(M_XHTML); }
void modus_xsd() { setzen(M_XSD); }
void modus_xsl() { setzen(M_XSL); }
void modus_xslt() { setzen(M_XSLT); }

const QVector<Sprachmodus> &sprachmodi()
{
    static_assert(M_ANZAHL == 33);
    return tabelle();
}

QVector<bool *> alle_modusflags()
{
    QVector<bool *> flags;
    for (const Sprachmodus &m : tabelle())
        flags << m.flag;
    flags << &ist_benutzersyntax << &ist_ohne_syntax;
    return flags;
}

void modusflags_setzen(bool *gesetzt)
{
    for (bool *f : alle_modusflags())
        *f = false;
    if (gesetzt)
        *gesetzt = true;
}

void modus_anwenden()
{
    FrmHaupt *f = aktives_editorfenster();
    if (!f)
        return;
    f->txtEdit->SetSyntaxLanguage(sprachmodus == QLatin1String("Text") ? QString() : sprachmodus);
    f->lblSprache->setText(sprachmodus);
}

const QVector<Sprachlisteneintrag> &sprachliste()
{
    static const QVector<Sprachlisteneintrag> liste = {
        {"HTML", modus_html},
        {"CFML", modus_cfml},
        {"XML", modus_xml},
        {"Java", modus_java},
        {"C/C++", modus_cpp},
        {"Pascal", modus_pascal},
        {"SQL", modus_sql},
        {"Text", modus_text},
        {"PHP", modus_php},
        {"PureBasic", modus_purebasic},
        {"RapidQ", modus_rapidq},
        {SPRACHLISTE_BENUTZERSYNTAX, nullptr},
        {SPRACHLISTE_KEINE, nullptr},
        {"Basic", modus_basic},
        {"ActionScript", modus_actionscript},
        {"ASP", modus_asp},
        {"ASP.NET-C#", modus_aspnet_cs},
        {"ASP.NET-VB", modus_aspnet_vb},
        {"C#", modus_csharp},
        {"CSS", modus_css},
        {"Debug_Log", modus_debuglog},
        {"JavaScript", modus_javascript},
        {"JSP", modus_jsp},
        {"Perl", modus_perl},
        {"PHP5", modus_php5},
        {"VB.NET", modus_vbnet},
        {"VBScript", modus_vbscript},
        {"VoiceXML", modus_voicexml},
        {"VRML", modus_vrml},
        {"Web.Config", modus_webconfig},
        {"WML", modus_wml},
        {"XHTML", modus_xhtml},
        {"XSD", modus_xsd},
        {"XSL", modus_xsl},
        {"XSLT", modus_xslt},
    };
    return liste;
}
