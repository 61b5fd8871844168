#pragma once
#include <QFrame>
#include <QString>
#include <functional>

class QLabel;
class QToolBar;
class Ziehleiste;

// The side panels that float over an editor window's code view: a header strip with the
// panel's caption, its arrow and its close mark, and the panel's tools below. Positions
// and heights are kept in twips, so that a height of exactly 230 means collapsed.
namespace seitenpanel {

inline constexpr int EINGEKLAPPT = 230;  // the header strip alone

// One row of the panel table: names, caption and sizes in twips. nullptr: the panel has
// no such part.
struct Art {
    const char *name;
    const char *kopf;          // header label
    const char *beschriftung;  // its caption
    const char *pfeil;         // arrow picture
    int breite;
    int anfangshoehe;  // the height a new window gives it
    int offenhoehe;    // the height expanding gives it
    const char *schliessen;  // close icon
    bool grau;               // light-grey background
};

// The six panels of an editor window.
const QList<Art> &arten();
// The row of a panel by name; the first row for an unknown name.
const Art &art(const QString &name);

// The caption of lblMakronummer for a macro number: the number plus one, but 1 for 9.
QString makronummer_text(int makro_nummer);

}  // namespace seitenpanel

// The drag state of one window, shared by all its panel headers: a header held down with
// the mouse and where it was grabbed (twips over the header).
struct Panelzug {
    bool panel_ziehen = false;
    int ziehen_x = 0;
    int ziehen_y = 0;
};

class Seitenpanel : public QFrame {
    Q_OBJECT
public:
    // offen: the window's open flag of this panel, or nullptr for a panel without one.
    Seitenpanel(const seitenpanel::Art &art, Panelzug &zug, bool *offen, QWidget *fenster);

    const seitenpanel::Art &art() const { return m_art; }
    QString beschriftung() const;
    // The area below the header that holds the panel's tools (expanded size).
    QWidget *inhalt() const { return m_inhalt; }

    // Geometry in twips; the width never changes (the table's, or what the header's caption
    // needs where that is more).
    int Left() const { return m_links; }
    int Top() const { return m_oben; }
    int Width() const { return m_breite; }
    int Height() const { return m_hoehe; }
    void setze_links(int twips);
    void setze_oben(int twips);
    void setze_hoehe(int twips);
    bool eingeklappt() const { return m_hoehe == seitenpanel::EINGEKLAPPT; }

    // The opening rule of every panel: a shown panel is hidden and its flag cleared;
    // a hidden one goes to the right edge of the window's inner width, level with the
    // editor's top, keeps its size, comes to the front and shows with its flag set.
    // True when it opened (the panel's own steps follow).
    bool oeffnen_umschalten(int editor_oben, int innenbreite);
    // The close icon: hidden, flag cleared, height kept. Then `geschlossen` runs.
    void schliessen();
    // Arrow click or header double click: collapse to 230, or expand to the table's
    // height, with the arrow's picture. A panel without an arrow changes neither the
    // picture nor its place in front.
    void klappen();
    // The header's mouse events, pointer positions in twips over the header.
    void kopf_runter(int x, int y);
    void kopf_bewegt(int x, int y);
    void kopf_hoch();

    Ziehleiste *kopf() const { return m_kopf; }
    QLabel *pfeil() const { return m_pfeil; }
    QLabel *schliessen_icon() const { return m_schliessen; }
    // Whether the arrow shows imgPfeilUnten (collapsed picture).
    bool pfeil_unten() const { return m_pfeil_unten; }

    // Extra steps of a close icon (colour tools, function browser).
    std::function<void()> geschlossen;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void geometrie_anwenden();
    void pfeil_setzen(bool unten);

    seitenpanel::Art m_art;
    int m_breite = 0;  // twips
    Panelzug &m_zug;
    bool *m_offen;
    int m_links = 0, m_oben = 0, m_hoehe = 0;
    Ziehleiste *m_kopf = nullptr;
    QLabel *m_titel = nullptr;
    QLabel *m_pfeil = nullptr;
    QLabel *m_schliessen = nullptr;
    QWidget *m_inhalt = nullptr;
    bool m_pfeil_unten = false;
};

// Lays the buttons of a toolbar out in rows of `spalten` over the area (a narrow panel's
// bar); the clicks are the toolbar's own.
void leiste_in_spalten(QToolBar *leiste, QWidget *flaeche, int spalten);
