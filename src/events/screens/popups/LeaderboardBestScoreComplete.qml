import QtQuick
import Lettaro

// The end of a highscore event.
EventCompletedLayout {
    objectName: "LeaderboardBestScoreComplete"
    picture: "🏆"
}
