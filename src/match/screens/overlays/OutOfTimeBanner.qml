import QtQuick
import Lettaro

// The round's time ran out before a word was played.
MatchNote {
    /// The bonus was still to be had until this round; the top layer sets it.
    property bool endsBonus: false

    note.objectName: "OutOfTimeBanner"
    textKey: "match_out_of_time"
    detailKey: endsBonus ? "lettaro_bonus_missed_skipped" : ""
    color: Theme.danger
}
