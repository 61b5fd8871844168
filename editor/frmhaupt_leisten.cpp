// The six toolbars of the editor window and its three popup menus. The toolbars start
// empty and are filled from one table each; a button is known only by its key.
#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include "editor/frmhaupt.h"
#include "editor/leistenbilder.h"

namespace {

struct Knopf {
    const char *schluessel;  // nullptr: separator
    const char *tooltip;
};
constexpr Knopf TRENNER{nullptr, nullptr};

const Knopf LEISTE_CODE[] = {
    {"ende", "Schließen (ALT+F4)"},
    TRENNER,
    {"explorer", "Projektexplorer (ALT+X)"},
    TRENNER,
    {"new", "Neues Code-Editorfenster (ALT+N)"},
    {"save", "Datei speichern (Alt+S)"},
    {"saveas", "Datei speichern als (ALT+L)"},
    {"print", "Drucken (ALT+P)"},
    TRENNER,
    {"selectall", "gesamten Text markieren (ALT+A)"},
    {"cut", "markierten Text ausschneiden (STRG+X)"},
    {"copy", "markierten Text kopieren (STRG+C)"},
    {"paste", "Text am Cursor einfügen (STRG+V)"},
    TRENNER,
    {"undo", "Rückgängig (STRG+Z)"},
    {"redo", "Wiederherstellen (STRG+A)"},
    TRENNER,
    {"indent", "markierten Absatz einrück"},
    {"unindent", "markierten Absatz ausrücken"},
    TRENNER,
    {"color", "Farben-Manager (ALT+F)"},
    {"syntax", "Syntax-Manager (ALT+E)"},
    {"code", "Code-Manager (ALT+T)"},
    TRENNER,
    {"suchen_menu", "Menü Text suchen - suchen und ersetzen"},
    {"weitersuchen", "Weitersuchen (F3)"},
    {"klammern_find", "gültige Klammerpaare finden: {} () [] (ALT+Y)"},
    {"functionbrowser", "Funktions-Browser ein/aus"},
    {"codebrowser", "Code-Browser ein/aus (ALT+W)"},
    TRENNER,
    {"editor_views", "Fenster anordnen"},
    TRENNER,
    {"run_benutzer", "Run mit benutzerdef. Host (ASP, JSP...) (ALT+Y)"},
    {"run_fenster", "Run-Modus mit Ausgabekonsole (ALT+G)"},
    {"run", "Run-Modus ohne Ausgabekonsole (ALT+R)"},
    TRENNER,
};

const Knopf LEISTE_SONSTIGES[] = {
    {"recent", "Sitzungs/Favoriten-Manager laden (ALT+T)"},
    {"listin", "Datei in den Dateispeicher legen (ALT+E)"},
    TRENNER,
    {"zeilennummern", "Zeilennummern ein/aus (ALT+Z)"},
    {"whitespace", "Alle Zeichen ein/aus (ALT+W)"},
    {"indent_find", "zur Einrückung gehen (ALT+X)"},
    {"zeile_tauschen", "untere Zeile mit oberer Zeile tauschen (ALT+A)"},
    {"sort_all", "sortiert kompletten Inhalt aufsteigend"},
    {"sort_all_desc", "sortiert kompletten Inhalt absteigend"},
    {"sort_select", "sortiert markierten Text aufsteigend"},
    {"sort_select_desc", "sortiert markierten Text absteigend"},
    TRENNER,
    {"optionen", "Optionen für Codebereich (ALT+O)"},
    TRENNER,
};

const Knopf LEISTE_VOLLBILD[] = {
    {"vollbild_close", "Vollbildmodus beenden"},
    {"save", "Speichern (ALT+S)"},
    {"liste_fenster", "Fensterliste anzeigen"},
    {"code", "Code-Manager anzeigen (ALT+T)"},
    {"suchen_menu", "Text suchen/ersetzen"},
    {"functionbrowser", "Funktions-Browser ein/aus"},
    {"codebrowser", "Code-Browser ein/aus (ALT+W)"},
    {"run", "Run-Modus ohne Ausgabekonsole (ALT+R)"},
};

const Knopf LEISTE_BILDVIEWER[] = {
    {"pfad", "Neue Verzeichniswurzel setzen (ALT+L)"},
    TRENNER,
    {"getcolor", "Farbe holen (ALT+F)"},
    TRENNER,
};

const Knopf LEISTE_INTERNET[] = {
    {"go", "Website anzeigen"},
    {"stop", "Anzeige stoppen"},
    TRENNER,
    {"back", "Seite zurück blättern"},
    {"forward", "Seite vorwärts blättern"},
    {"refresh", "Seite neu laden"},
    TRENNER,
};

const Knopf LEISTE_VORSCHAU[] = {
    {"back", "Seite zurück blättern (ALT+<)"},
    {"forward", "Seite vorwärts blättern (ALT+SHIFT+>)"},
    {"refresh", "Seite neu laden (ALT+N)"},
    TRENNER,
    {"siterun", "HTML - (Projekt-) Website starten (ALT+R)"},
    TRENNER,
};

template <std::size_t N>
QStringList schluessel(const Knopf (&tabelle)[N])
{
    QStringList liste;
    for (const Knopf &k : tabelle)
        if (k.schluessel)
            liste << QString::fromLatin1(k.schluessel);
    return liste;
}

// Fills an empty toolbar from its table: flat, pictures only, key as name, data and image.
template <std::size_t N>
QToolBar *fuellen(QWidget *leiste, const char *name, const QHash<QString, QIcon> &bilder,
                  const Knopf (&tabelle)[N])
{
    auto *bar = new QToolBar(leiste);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(18, 18));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; }"));
    for (const Knopf &k : tabelle) {
        if (!k.schluessel) {
            bar->addSeparator();
            continue;
        }
        const QString s = QString::fromLatin1(k.schluessel);
        QAction *a = bar->addAction(bilder.value(s), QString());
        a->setObjectName(s);
        a->setData(s);
        a->setToolTip(QString::fromUtf8(k.tooltip));
        a->setProperty("Description", a->toolTip());
    }
    if (auto *zeile = qobject_cast<QBoxLayout *>(leiste->layout()))
        zeile->insertWidget(0, bar);
    return bar;
}

}  // namespace

void FrmHaupt::IconsCodeeditor()
{
    if (ImageListCode.isEmpty())
        ImageListCode = leistenbilder::bildliste(schluessel(LEISTE_CODE) + schluessel(LEISTE_VOLLBILD));
    ToolbarCode = fuellen(picCodeleiste, "ToolbarCode", ImageListCode, LEISTE_CODE);
    // The path, language and cursor labels follow the code toolbar on its strip.
    if (auto *zeile = qobject_cast<QBoxLayout *>(picCodeleiste->layout())) {
        zeile->addWidget(lblSprache);
        zeile->addWidget(lblPositionCursor);
        zeile->addWidget(MeCaption, 1);
    }
}

void FrmHaupt::IconsVorschau()
{
    if (ImageListSonstiges.isEmpty())
        ImageListSonstiges = leistenbilder::bildliste(schluessel(LEISTE_SONSTIGES) + schluessel(LEISTE_BILDVIEWER) +
                                                      schluessel(LEISTE_INTERNET) + schluessel(LEISTE_VORSCHAU));
    ToolbarVorschau = fuellen(picVorschauleiste, "ToolbarVorschau", ImageListSonstiges, LEISTE_VORSCHAU);
}

void FrmHaupt::IconsInternet()
{
    ToolbarInternet = fuellen(picInternetleiste, "ToolbarInternet", ImageListSonstiges, LEISTE_INTERNET);
}

void FrmHaupt::IconsBildviewer()
{
    ToolbarBildviewer = fuellen(picBildviewerleiste, "ToolbarBildviewer", ImageListSonstiges, LEISTE_BILDVIEWER);
}

void FrmHaupt::IconsSonstiges()
{
    ToolbarSonstiges = fuellen(picStarter, "ToolbarSonstiges", ImageListSonstiges, LEISTE_SONSTIGES);
}

void FrmHaupt::IconsVollbild()
{
    ToolbarVollbild = fuellen(picVollbild, "ToolbarVollbild", ImageListCode, LEISTE_VOLLBILD);
}

// The three menus are designed with their entries; they open only as popups.
void FrmHaupt::menues_anlegen()
{
    struct Eintrag {
        const char *name;     // nullptr: separator
        const char *caption;
    };
    auto fuellen = [this](QMenu *menue, std::initializer_list<Eintrag> eintraege) {
        for (const Eintrag &e : eintraege) {
            if (!e.name) {
                menue->addSeparator();
                continue;
            }
            QAction *a = menue->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QLatin1String(e.name));
            m_menueintraege.insert(a->objectName(), a);
        }
    };
    auto menue = [this](const char *name, const char *caption) {
        auto *m = new QMenu(QString::fromUtf8(caption), this);
        m->setObjectName(QLatin1String(name));
        m_menueintraege.insert(m->objectName(), m->menuAction());
        return m;
    };

    mnuBearbeiten = menue("mnuBearbeiten", "Bearbeiten");
    fuellen(mnuBearbeiten,
            {{"mnuBearbeitenAusschneiden", "Ausschneiden                                      STRG+X"},
             {"mnuBearbeitenKopieren", "Kopieren                                              STRG+C"},
             {"mnuBearbeitenEinfuegen", "Einfügen                                              STRG+V"},
             {"mnuBearbeitenZeile", "untere Zeile mit oberer Zeile tauschen"},
             {"mnuBearbeitenInsertFile", "Zuletzt gewählte Plugindatei an Cursorposition einfügen"},
             {nullptr, nullptr},
             {"mnuBearbeitenUndo", "Rückgängig                                          STRG+Z"},
             {"mnuBearbeitenRedo", "Wiederherstellen                                 STRG+A"},
             {nullptr, nullptr},
             {"mnuBearbeitenSuchen", "Suchen ...                                           STRG+F"},
             {"mnuBearbeitenWeitersuchen", "Weitersuchen                                      F3"},
             {"mnuBearbeitenErsetzen", "Ersetzen ...                                         STRG+ALT+F3"},
             {nullptr, nullptr},
             {"mnuBearbeitenZeichen", "alle Zeichen ein/aus"},
             {"mnuBearbeitenZeilennummer", "Zeilennummer ein/aus                          ALT+Z"},
             {"mnuBearbeitenIndentEin", "markierten Absatz einrücken"},
             {"mnuBearbeitenIndentAus", "markierten Absatz ausrücken"},
             {"mnuBearbeitenGross", "in Großbuchstaben konvertieren"},
             {"mnuBearbeitenKlein", "in Kleinbuchstaben konvertieren"},
             {nullptr, nullptr},
             {"mnuBearbeitenSortAll", "gesamten Text aufsteigend sortieren"},
             {"mnuBearbeitenSortAllDesc", "gesamten Text absteigend sortieren"},
             {"mnuBearbeitenSortSelect", "markierten Text aufsteigend sortieren"},
             {"mnuBearbeitenSortSelectDesc", "markierten Text absteigend sortieren"},
             {nullptr, nullptr},
             {"mnuBearbeitenFunktionsbrowser", "Funktions-Browser ein/aus"},
             {"mnuBearbeitenCodebrowser", "Code-Browser ein/aus                         ALT+W"},
             {"mnuBearbeitenVollbild", "Vollbild ein/aus                                     F11"}});
    QMenu *fenster = mnuBearbeiten->addMenu(QStringLiteral("Fenster anordnen"));
    fenster->setObjectName(QStringLiteral("mnuBearbeitenFenster"));
    m_menueintraege.insert(fenster->objectName(), fenster->menuAction());
    fuellen(fenster, {{"mnuBearbeitenFensterOben", "Oben    ALT+3"},
                      {"mnuBearbeitenFensterUnten", "Unten   ALT+4"},
                      {"mnuBearbeitenFensterLinks", "Links     ALT+5"},
                      {"mnuBearbeitenFensterRechts", "Rechts  ALT+6"}});
    fuellen(mnuBearbeiten, {{nullptr, nullptr},
                            {"mnuBearbeitenDateispeicher", "Datei in Dateispeicher legen                ALT+E"},
                            {nullptr, nullptr},
                            {"mnuBearbeitenEigenschaften", "Eigenschaften Code-Editor ..."}});

    mnuAnsicht = menue("mnuAnsicht", "Ansicht");
    fuellen(mnuAnsicht, {{"mnuAnsichtVollbild", "Vollbild       ALT+O"},
                         {nullptr, nullptr},
                         {"mnuAnsichtOben", "Oben         ALT+3"},
                         {"mnuAnsichtUnten", "Unten        ALT+4"},
                         {"mnuAnsichtLinks", "Links          ALT+5"},
                         {"mnuAnsichtRechts", "Rechts       ALT+6"},
                         {nullptr, nullptr},
                         {"mnuAnsichtStandard", "Standard"}});

    mnuSuchen = menue("mnuSuchen", "Suchen");
    fuellen(mnuSuchen, {{"mnuSuchenSuchen", "Suchen ...                  STRG+F"},
                        {"mnuSuchenErsetzen", "Ersetzen ...               STRG+ALT+F3"}});
}

// The window has no menu bar of its own: hiding a menu's entry keeps it out of any bar
// it could be put into, and it still opens as a popup.
void FrmHaupt::MenuBearbeiten()
{
    mnuBearbeiten->menuAction()->setVisible(false);
}

void FrmHaupt::MenuAnsicht()
{
    mnuAnsicht->menuAction()->setVisible(false);
}

void FrmHaupt::MenuSuchen()
{
    mnuSuchen->menuAction()->setVisible(false);
}

QAction *FrmHaupt::menueintrag(const QString &name) const
{
    return m_menueintraege.value(name);
}
