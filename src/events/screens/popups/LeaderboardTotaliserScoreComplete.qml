import QtQuick
import Lettaro

// The end of a totaliser event.
EventCompletedLayout {
    objectName: "LeaderboardTotaliserScoreComplete"
    picture: "🧮"
}
