import QtQuick
import Lettaro

// A round that went by without a word. Ours says too when it ends the chance of the bonus, so that no second note
// follows to say so; the opponent's says that it was theirs.
MatchNote {
    id: root

    /// Whose round it was; the top layer sets it.
    property bool ours: true
    /// The bonus was still to be had until this round; the top layer sets it.
    property bool endsBonus: false

    note.objectName: "SkippedRoundBanner"
    textKey: ours ? "match_round_skipped" : "match_their_round_skipped"
    detailKey: ours && endsBonus ? "lettaro_bonus_missed_skipped" : ""
}
