// Why a file operation failed, as the windows say it: one Italian sentence
// for each error the system gives, whatever the language the system itself
// is set to. The error number is the system's own (errno), so two causes
// never share one number.
#pragma once

#include <QString>

class QFileDevice;

namespace tavolux::shell {

// The sentence for a system error number, lower-case, with no final stop,
// to follow "Errore: " (for example "il disco è pieno"). An error the table
// does not name is given with its number.
QString FileErrorText(int systemError);

// The system error a failed call on `file` ran into. Qt's text for it is the
// system's text for one error number, in the system's language; failing
// that, `errnoAfterCall`, the errno read right after the call. 0 when
// neither tells.
int SystemErrorOf(const QFileDevice& file, int errnoAfterCall);

}  // namespace tavolux::shell
