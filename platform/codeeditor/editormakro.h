#pragma once
#include <QByteArray>
#include <QList>

// The bytes of a recorded macro, our own format: the header line "KMAKRO1", then one line
// per recorded editing message, "message<TAB>wparam<TAB>hex of the text". Only the
// messages that recording produces are accepted; anything else makes the bytes invalid.
namespace editormakro {

struct Schritt {
    unsigned int nachricht = 0;
    long wparam = 0;
    QByteArray text;  // UTF-8, only for the messages that carry text
    bool operator==(const Schritt &) const = default;
};

// Whether recording produces this message, and whether it carries text.
bool erlaubt(unsigned int nachricht);
bool mit_text(unsigned int nachricht);

// No steps give no bytes.
QByteArray kodieren(const QList<Schritt> &schritte);
// The line of one step, as kodieren writes it after the header.
QByteArray kodieren_schritt(const Schritt &schritt);
// False (and no steps) for bytes that are no macro of this format.
bool dekodieren(const QByteArray &bytes, QList<Schritt> *schritte);

}  // namespace editormakro
