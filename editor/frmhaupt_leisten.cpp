// The six toolbars of the editor window and its three popup menus. The toolbars start
// empty and are filled from one table each, which also says what each key runs; a button
// is known only by its key.
#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"
#include "editor/ziele.h"
#include "explorer/projekt_oeffnen.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/werkzeugleiste.h"
#include "shell/frmrecent.h"
#include "shell/register.h"

namespace {

// A toolbar row: what the button shows and what its key runs.
struct Taste : werkzeugleiste::Knopf {
    // Default-initialised, so a row written as {} carries no target.
    FrmHaupt::Ziel ziel{};
};

// Its keys also name the pictures: IconsCodeeditor builds ImageListCode from the keys of this
// table together with those of LEISTE_VOLLBILD.
const Taste LEISTE_CODE[] = {
    {{"ende", "Schließen (ALT+F4)"}, ZIEL(schliessen_abfrage)},
    {},
    {{"explorer", "Projektexplorer (ALT+X)"}, ZIEL_FREI(projektexplorer)},
    {},
    {{"new", "Neues Code-Editorfenster (ALT+N)"}, ZIEL_FREI(neues_dokument)},
    {{"save", "Datei speichern (Alt+S)"}, ZIEL(save_file)},
    {{"saveas", "Datei speichern als (ALT+L)"}, ZIEL(save_file_as)},
    {{"print", "Drucken (ALT+P)"}, ZIEL(text_print)},
    {},
    {{"selectall", "gesamten Text markieren (ALT+A)"}, ZIEL(text_select_all)},
    {{"cut", "markierten Text ausschneiden (STRG+X)"}, ZIEL(mnuBearbeitenAusschneiden_Click)},
    {{"copy", "markierten Text kopieren (STRG+C)"}, ZIEL(mnuBearbeitenKopieren_Click)},
    {{"paste", "Text am Cursor einfügen (STRG+V)"}, ZIEL(mnuBearbeitenEinfuegen_Click)},
    {},
    {{"undo", "Rückgängig (STRG+Z)"}, ZIEL(mnuBearbeitenUndo_Click)},
    {{"redo", "Wiederherstellen (STRG+A)"}, ZIEL(mnuBearbeitenRedo_Click)},
    {},
    {{"indent", "markierten Absatz einrück"}, ZIEL(AbsatzIndent)},
    {{"unindent", "markierten Absatz ausrücken"}, ZIEL(AbsatzUnindent)},
    {},
    {{"color", "Farben-Manager (ALT+F)"}, ZIEL(farbpalette)},
    {{"syntax", "Syntax-Manager (ALT+E)"}, ZIEL(syntax_manager)},
    {{"code", "Code-Manager (ALT+T)"}, ZIEL(code_manager)},
    {},
    {{"suchen_menu", "Menü Text suchen - suchen und ersetzen"}, ZIEL_POPUP(mnuSuchen)},
    {{"weitersuchen", "Weitersuchen (F3)"}, ZIEL(mnuBearbeitenWeitersuchen_Click)},
    {{"klammern_find", "gültige Klammerpaare finden: {} () [] (ALT+Y)"},
     FrmHaupt::Ziel{"btnMatchBrace_Click", [](FrmHaupt &f) {
                        // The button first runs the brace search.
                        f.btnMatchBrace_Click();
                        // Then it gives focus back to the editor, so that typing goes on in the
                        // text and not in the toolbar button that was just clicked.
                        f.txtEdit->SetFocus();
                    }}},
    {{"functionbrowser", "Funktions-Browser ein/aus"}, ZIEL(FunktionsBrowser)},
    {{"codebrowser", "Code-Browser ein/aus (ALT+W)"}, ZIEL(btnCodeBrowser_Click)},
    {},
    {{"editor_views", "Fenster anordnen"}, ZIEL_POPUP(mnuAnsicht)},
    {},
    {{"run_benutzer", "Run mit benutzerdef. Host (ASP, JSP...) (ALT+Y)"}, ZIEL(btnRunBenutzer_Click)},
    {{"run_fenster", "Run-Modus mit Ausgabekonsole (ALT+G)"}, ZIEL(btnRunFenster_Click)},
    {{"run", "Run-Modus ohne Ausgabekonsole (ALT+R)"}, ZIEL(btnRun_Click)},
    {},
};

// The sort rows run the same two targets, with true for ascending and false for descending, as
// their captions say. The keys of this table, LEISTE_BILDVIEWER, LEISTE_INTERNET and
// LEISTE_VORSCHAU together make up ImageListSonstiges.
const Taste LEISTE_SONSTIGES[] = {
    {{"recent", "Sitzungs/Favoriten-Manager laden (ALT+T)"},
     // tab 1 is "&Dateispeicher", the file store
     FrmHaupt::Ziel{"frmRecent", [](FrmHaupt &) { frmRecent()->zeigen(1); }}},
    {{"listin", "Datei in den Dateispeicher legen (ALT+E)"}, ZIEL(btnDateispeicher_Click)},
    {},
    {{"zeilennummern", "Zeilennummern ein/aus (ALT+Z)"}, ZIEL(btnLineNumber_Click)},
    {{"whitespace", "Alle Zeichen ein/aus (ALT+W)"}, ZIEL(btnWhitespace_Click)},
    {{"indent_find", "zur Einrückung gehen (ALT+X)"}, ZIEL(btnIndentline_Click)},
    {{"zeile_tauschen", "untere Zeile mit oberer Zeile tauschen (ALT+A)"}, ZIEL(ZeileTauschen)},
    {{"sort_all", "sortiert kompletten Inhalt aufsteigend"}, ZIEL_MIT(sort_all, true)},
    {{"sort_all_desc", "sortiert kompletten Inhalt absteigend"}, ZIEL_MIT(sort_all, false)},
    {{"sort_select", "sortiert markierten Text aufsteigend"}, ZIEL_MIT(sort_select, true)},
    {{"sort_select_desc", "sortiert markierten Text absteigend"}, ZIEL_MIT(sort_select, false)},
    {},
    {{"optionen", "Optionen für Codebereich (ALT+O)"}, ZIEL(btnOptionen_Click)},
    {},
};

// This table has no separators. It repeats keys such as "save", "code" and "run" from LEISTE_CODE
// and takes its pictures from ImageListCode, so each repeated key shows the same picture as on the
// code bar.
const Taste LEISTE_VOLLBILD[] = {
    {{"vollbild_close", "Vollbildmodus beenden"}, ZIEL(VollbildClose)},
    {{"save", "Speichern (ALT+S)"}, ZIEL(save_file)},
    {{"liste_fenster", "Fensterliste anzeigen"}, ZIEL(VollbildFensterliste)},
    {{"code", "Code-Manager anzeigen (ALT+T)"}, ZIEL(code_manager)},
    {{"suchen_menu", "Text suchen/ersetzen"}, ZIEL_POPUP(mnuSuchen)},
    {{"functionbrowser", "Funktions-Browser ein/aus"}, ZIEL(FunktionsBrowser)},
    {{"codebrowser", "Code-Browser ein/aus (ALT+W)"}, ZIEL(btnCodeBrowser_Click)},
    {{"run", "Run-Modus ohne Ausgabekonsole (ALT+R)"}, ZIEL(btnRun_Click)},
};

// Both keys here are looked up only by ToolbarBildviewer_ButtonClick, in this table.
const Taste LEISTE_BILDVIEWER[] = {
    {{"pfad", "Neue Verzeichniswurzel setzen (ALT+L)"}, ZIEL(BildPfad)},
    {},
    {{"getcolor", "Farbe holen (ALT+F)"}, ZIEL(FarbeHolen)},
    {},
};

// "back", "forward" and "refresh" appear here and in LEISTE_VORSCHAU with different targets. Each
// bar's click handler searches only its own table, which keeps them apart, while the one picture
// list holds a single icon per key for both bars.
const Taste LEISTE_INTERNET[] = {
    {{"go", "Website anzeigen"}, ZIEL(WebsiteStart)},
    {{"stop", "Anzeige stoppen"}, ZIEL(WebsiteStop)},
    {},
    {{"back", "Seite zurück blättern"}, ZIEL(btnBack_Click)},
    {{"forward", "Seite vorwärts blättern"}, ZIEL(btnForward_Click)},
    {{"refresh", "Seite neu laden"}, ZIEL(btnRefresh2_Click)},
    {},
};

// The preview bar runs the Website* targets, unlike the internet bar, whose keys are the same.
const Taste LEISTE_VORSCHAU[] = {
    {{"back", "Seite zurück blättern (ALT+<)"}, ZIEL(WebsiteBack)},
    {{"forward", "Seite vorwärts blättern (ALT+SHIFT+>)"}, ZIEL(WebsiteForward)},
    {{"refresh", "Seite neu laden (ALT+N)"}, ZIEL(WebsiteRefresh)},
    {},
    {{"siterun", "HTML - (Projekt-) Website starten (ALT+R)"}, ZIEL(WebsiteRun)},
    {},
};

using werkzeugleiste::schluessel;

// Fills an empty toolbar from its table: flat, pictures only, no frame; a click runs the
// handler with the button's key.
template <std::size_t N>
QToolBar *fuellen(QWidget *leiste, const char *name, const QHash<QString, QIcon> &bilder, const Taste (&tabelle)[N],
                  FrmHaupt *fenster, void (FrmHaupt::*handler)(const QString &))
{
    // The strip widget is the parent, so the bar is deleted together with the strip.
    auto *bar = new QToolBar(leiste);
    bar->setObjectName(QLatin1String(name));
    // The bar is made flat and without a frame before its buttons are added.
    werkzeugleiste::rahmenlos(bar);
    // The lambda binds the window to the member handler it was given. For the code bar a click on
    // "save" thus ends in ToolbarCode_ButtonClick("save"), which looks the key up again in the
    // same table. Pictures are 18 by 18 and are taken from bilder by key.
    werkzeugleiste::fuellen(
        bar, tabelle, [fenster, handler](const QString &key) { (fenster->*handler)(key); },
        werkzeugleiste::Aussehen{QSize(18, 18), bilder});
    // The bar is put at position 0 only when the strip has a box layout; otherwise it stays a
    // child of the strip without being placed by a layout.
    if (auto *zeile = qobject_cast<QBoxLayout *>(leiste->layout()))
        zeile->insertWidget(0, bar);
    // The caller stores the pointer in its Toolbar… member.
    return bar;
}

// Maps a clicked key back to its row and runs that row's target.
template <std::size_t N>
void klick(FrmHaupt &fenster, const Taste (&tabelle)[N], const QString &key)
{
    // A key that no row of this table has does nothing.
    if (const Taste *t = werkzeugleiste::zeile(tabelle, key))
        fenster.ausfuehren(t->ziel);
}

}  // namespace

void FrmHaupt::IconsCodeeditor()
{
    // The list is built only once; later calls reuse it. IconsVollbild reads ImageListCode without
    // building it, so this method must have run before it.
    if (ImageListCode.isEmpty())
        ImageListCode = leistenbilder::bildliste(schluessel(LEISTE_CODE) + schluessel(LEISTE_VOLLBILD));
    // The bar takes index 0 of the strip, before the labels inserted next.
    ToolbarCode = fuellen(picCodeleiste, "ToolbarCode", ImageListCode, LEISTE_CODE, this, &FrmHaupt::ToolbarCode_ButtonClick);
    // The path, language and cursor labels follow the code toolbar on its strip, before
    // the strip's buttons.
    if (auto *zeile = qobject_cast<QBoxLayout *>(picCodeleiste->layout())) {
        // After the bar at index 0, the labels take indexes 1, 2 and 3 in this order.
        zeile->insertWidget(1, lblSprache);
        zeile->insertWidget(2, lblPositionCursor);
        // Stretch factor 1 gives MeCaption all the strip's spare width, which pushes the widgets
        // after it to the right end.
        zeile->insertWidget(3, MeCaption, 1);
    }
}

void FrmHaupt::IconsVorschau()
{
    // IconsInternet, IconsBildviewer and IconsSonstiges all read ImageListSonstiges without
    // building it, so they depend on this call having run first.
    if (ImageListSonstiges.isEmpty())
        ImageListSonstiges = leistenbilder::bildliste(schluessel(LEISTE_SONSTIGES) + schluessel(LEISTE_BILDVIEWER) +
                                                      schluessel(LEISTE_INTERNET) + schluessel(LEISTE_VORSCHAU));
    ToolbarVorschau = fuellen(picVorschauleiste, "ToolbarVorschau", ImageListSonstiges, LEISTE_VORSCHAU, this,
                              &FrmHaupt::ToolbarVorschau_ButtonClick);
}

void FrmHaupt::IconsInternet()
{
    // This bar uses the list built in IconsVorschau.
    ToolbarInternet = fuellen(picInternetleiste, "ToolbarInternet", ImageListSonstiges, LEISTE_INTERNET, this,
                              &FrmHaupt::ToolbarInternet_ButtonClick);
}

void FrmHaupt::IconsBildviewer()
{
    // This bar also uses ImageListSonstiges, built in IconsVorschau.
    ToolbarBildviewer = fuellen(picBildviewerleiste, "ToolbarBildviewer", ImageListSonstiges, LEISTE_BILDVIEWER, this,
                                &FrmHaupt::ToolbarBildviewer_ButtonClick);
}

void FrmHaupt::IconsSonstiges()
{
    // picStarter is the strip that hosts this bar.
    ToolbarSonstiges = fuellen(picStarter, "ToolbarSonstiges", ImageListSonstiges, LEISTE_SONSTIGES, this,
                               &FrmHaupt::ToolbarSonstiges_ButtonClick);
}

void FrmHaupt::IconsVollbild()
{
    // The bar lives in the content widget of picVollbild and borrows the code bar's pictures.
    ToolbarVollbild = fuellen(picVollbild->inhalt(), "ToolbarVollbild", ImageListCode, LEISTE_VOLLBILD, this,
                              &FrmHaupt::ToolbarVollbild_ButtonClick);
    // The bar is two buttons wide.
    leiste_in_spalten(ToolbarVollbild, picVollbild->inhalt(), 2);
}

// The three menus are designed with their entries; they open only as popups.
void FrmHaupt::menues_anlegen()
{
    // All members default to null or empty, so {} in an entry list is a separator.
    struct Eintrag {
        const char *name = nullptr;  // nullptr: separator
        const char *caption = nullptr;
        Ziel ziel{};
    };
    // Within this method the name fuellen means this lambda and hides the toolbar template of the
    // same name.
    auto fuellen = [this](QMenu *menue, std::initializer_list<Eintrag> eintraege) {
        for (const Eintrag &e : eintraege) {
            if (!e.name) {
                menue->addSeparator();
                continue;
            }
            // Captions are UTF-8 because of their umlauts. The spaces and key names in them are
            // only text: no shortcut is set on the action.
            QAction *a = menue->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QLatin1String(e.name));
            // menueintrag finds the action under this name; a repeated name would replace the
            // earlier entry in the hash.
            m_menueintraege.insert(a->objectName(), a);
            // The target is copied out because e refers into an initializer_list that ends with
            // this call; capturing e itself would leave the connection holding a dangling
            // reference.
            const Ziel ziel = e.ziel;
            // With this as context, the connection ends when the window is destroyed.
            connect(a, &QAction::triggered, this, [this, ziel] { ausfuehren(ziel); });
        }
    };
    // Makes a top-level menu owned by the window and registers its menu action under the menu's
    // name. The Menu… methods hide that action, and menueintrag can return it.
    auto menue = [this](const char *name, const char *caption) {
        auto *m = new QMenu(QString::fromUtf8(caption), this);
        m->setObjectName(QLatin1String(name));
        m_menueintraege.insert(m->objectName(), m->menuAction());
        return m;
    };

    // mnuBearbeiten, mnuAnsicht and mnuSuchen are set only here, so the toolbar popups and the
    // Menu… methods that use them need this method to have run first.
    mnuBearbeiten = menue("mnuBearbeiten", "Bearbeiten");
    fuellen(mnuBearbeiten,
            {{"mnuBearbeitenAusschneiden", "Ausschneiden                                      STRG+X",
              ZIEL(mnuBearbeitenAusschneiden_Click)},
             {"mnuBearbeitenKopieren", "Kopieren                                              STRG+C",
              ZIEL(mnuBearbeitenKopieren_Click)},
             {"mnuBearbeitenEinfuegen", "Einfügen                                              STRG+V",
              ZIEL(mnuBearbeitenEinfuegen_Click)},
             {"mnuBearbeitenZeile", "untere Zeile mit oberer Zeile tauschen", ZIEL(ZeileTauschen)},
             {"mnuBearbeitenInsertFile", "Zuletzt gewählte Plugindatei an Cursorposition einfügen",
              ZIEL(mnuBearbeitenInsertFile_Click)},
             {},
             {"mnuBearbeitenUndo", "Rückgängig                                          STRG+Z",
              ZIEL(mnuBearbeitenUndo_Click)},
             {"mnuBearbeitenRedo", "Wiederherstellen                                 STRG+A",
              ZIEL(mnuBearbeitenRedo_Click)},
             {},
             {"mnuBearbeitenSuchen", "Suchen ...                                           STRG+F",
              ZIEL(mnuBearbeitenSuchen_Click)},
             {"mnuBearbeitenWeitersuchen", "Weitersuchen                                      F3",
              ZIEL(mnuBearbeitenWeitersuchen_Click)},
             {"mnuBearbeitenErsetzen", "Ersetzen ...                                         STRG+ALT+F3",
              ZIEL(mnuBearbeitenErsetzen_Click)},
             {},
             {"mnuBearbeitenZeichen", "alle Zeichen ein/aus", ZIEL(btnWhitespace_Click)},
             {"mnuBearbeitenZeilennummer", "Zeilennummer ein/aus                          ALT+Z",
              ZIEL(btnLineNumber_Click)},
             {"mnuBearbeitenIndentEin", "markierten Absatz einrücken", ZIEL(AbsatzIndent)},
             {"mnuBearbeitenIndentAus", "markierten Absatz ausrücken", ZIEL(AbsatzUnindent)},
             {"mnuBearbeitenGross", "in Großbuchstaben konvertieren",
              Ziel{"cmdUpperCase", [](FrmHaupt &f) { f.txtEdit->RunEditorCommand(cmdUpperCase); }}},
             {"mnuBearbeitenKlein", "in Kleinbuchstaben konvertieren",
              Ziel{"cmdLowerCase", [](FrmHaupt &f) { f.txtEdit->RunEditorCommand(cmdLowerCase); }}},
             {},
             {"mnuBearbeitenSortAll", "gesamten Text aufsteigend sortieren", ZIEL_MIT(sort_all, true)},
             {"mnuBearbeitenSortAllDesc", "gesamten Text absteigend sortieren", ZIEL_MIT(sort_all, false)},
             {"mnuBearbeitenSortSelect", "markierten Text aufsteigend sortieren", ZIEL_MIT(sort_select, true)},
             {"mnuBearbeitenSortSelectDesc", "markierten Text absteigend sortieren", ZIEL_MIT(sort_select, false)},
             {},
             {"mnuBearbeitenFunktionsbrowser", "Funktions-Browser ein/aus", ZIEL(FunktionsBrowser)},
             {"mnuBearbeitenCodebrowser", "Code-Browser ein/aus                         ALT+W",
              ZIEL(btnCodeBrowser_Click)},
             {"mnuBearbeitenVollbild", "Vollbild ein/aus                                     F11", ZIEL(vollbild)}});
    // The submenu is added between the two fuellen calls, so it follows "Vollbild ein/aus" and
    // comes before the file store entries. mnuBearbeiten owns it.
    QMenu *fenster = mnuBearbeiten->addMenu(QStringLiteral("Fenster anordnen"));
    fenster->setObjectName(QStringLiteral("mnuBearbeitenFenster"));
    // The submenu does not go through the menue lambda, so it is registered here by hand.
    m_menueintraege.insert(fenster->objectName(), fenster->menuAction());
    fuellen(fenster, {{"mnuBearbeitenFensterOben", "Oben    ALT+3", ZIEL(btnEditorTop_Click)},
                      {"mnuBearbeitenFensterUnten", "Unten   ALT+4", ZIEL(btnEditorBottom_Click)},
                      {"mnuBearbeitenFensterLinks", "Links     ALT+5", ZIEL(btnEditorLeft_Click)},
                      {"mnuBearbeitenFensterRechts", "Rechts  ALT+6", ZIEL(btnEditorRight_Click)}});
    // Further entries are appended to the same menu; the leading {} separates them from the
    // submenu.
    fuellen(mnuBearbeiten, {{},
                            {"mnuBearbeitenDateispeicher", "Datei in Dateispeicher legen                ALT+E",
                             ZIEL(btnDateispeicher_Click)},
                            {},
                            {"mnuBearbeitenEigenschaften", "Eigenschaften Code-Editor ...", ZIEL(btnOptionen_Click)}});

    // LEISTE_CODE opens this menu as a popup through the "editor_views" key.
    mnuAnsicht = menue("mnuAnsicht", "Ansicht");
    fuellen(mnuAnsicht, {{"mnuAnsichtVollbild", "Vollbild       ALT+O", ZIEL(vollbild)},
                         {},
                         {"mnuAnsichtOben", "Oben         ALT+3", ZIEL(btnEditorTop_Click)},
                         {"mnuAnsichtUnten", "Unten        ALT+4", ZIEL(btnEditorBottom_Click)},
                         {"mnuAnsichtLinks", "Links          ALT+5", ZIEL(btnEditorLeft_Click)},
                         {"mnuAnsichtRechts", "Rechts       ALT+6", ZIEL(btnEditorRight_Click)},
                         {},
                         {"mnuAnsichtStandard", "Standard", ZIEL(ViewStandard)}});

    // The code bar and the full-screen bar both open this menu through "suchen_menu".
    mnuSuchen = menue("mnuSuchen", "Suchen");
    fuellen(mnuSuchen, {{"mnuSuchenSuchen", "Suchen ...                  STRG+F", ZIEL(mnuBearbeitenSuchen_Click)},
                        {"mnuSuchenErsetzen", "Ersetzen ...               STRG+ALT+F3",
                         ZIEL(mnuBearbeitenErsetzen_Click)}});
}

// The window has no menu bar of its own: hiding a menu's entry keeps it out of any bar
// it could be put into, and it still opens as a popup.
void FrmHaupt::MenuBearbeiten()
{
    // Only the menu's own action is hidden; the menu and its entries keep working.
    mnuBearbeiten->menuAction()->setVisible(false);
}

void FrmHaupt::MenuAnsicht()
{
    // Only the action is hidden; mnuAnsicht still opens as a popup.
    mnuAnsicht->menuAction()->setVisible(false);
}

void FrmHaupt::MenuSuchen()
{
    // As above, mnuSuchen stays usable as a popup.
    mnuSuchen->menuAction()->setVisible(false);
}

QAction *FrmHaupt::menueintrag(const QString &name) const
{
    // A name that was never registered gives nullptr, so callers must check the result.
    return m_menueintraege.value(name);
}

void FrmHaupt::ToolbarCode_ButtonClick(const QString &schluessel)
{
    // The lookup uses only LEISTE_CODE, so a key from another bar does nothing here.
    klick(*this, LEISTE_CODE, schluessel);
}

void FrmHaupt::ToolbarSonstiges_ButtonClick(const QString &schluessel)
{
    // Keys are looked up in LEISTE_SONSTIGES only.
    klick(*this, LEISTE_SONSTIGES, schluessel);
}

void FrmHaupt::ToolbarVollbild_ButtonClick(const QString &schluessel)
{
    // The same keys as on the code bar, such as "save", resolve here against LEISTE_VOLLBILD.
    klick(*this, LEISTE_VOLLBILD, schluessel);
}

void FrmHaupt::ToolbarBildviewer_ButtonClick(const QString &schluessel)
{
    // Keys are looked up in LEISTE_BILDVIEWER only.
    klick(*this, LEISTE_BILDVIEWER, schluessel);
}

void FrmHaupt::ToolbarInternet_ButtonClick(const QString &schluessel)
{
    // Here "back" runs btnBack_Click.
    klick(*this, LEISTE_INTERNET, schluessel);
}

void FrmHaupt::ToolbarVorschau_ButtonClick(const QString &schluessel)
{
    // Here the same "back" key runs WebsiteBack, because the lookup uses LEISTE_VORSCHAU.
    klick(*this, LEISTE_VORSCHAU, schluessel);
}

void FrmHaupt::popup(QMenu *menue)
{
    // QMenu::popup returns at once without waiting for a choice. The menu opens at the mouse
    // pointer's screen position, not at the button, so a popup started from the keyboard appears
    // wherever the pointer is.
    menue->popup(QCursor::pos());
}
