import QtQuick
import Lettaro

// Under the current node: the play button, or while the wait after the last round runs, its countdown and the
// button that skips it for gems.
JourneyPlayButton {
    id: root

    playButtonHolder: playHolder
    skipWaitButtonHolder: skipHolder
    timeRemainingText: countdown
    gemCostText: price
    visible: false
    width: 300
    height: 150

    Item {
        id: playHolder

        anchors.fill: parent
        visible: false

        PrimaryButton {
            objectName: "journeyPlay"
            anchors.centerIn: parent
            width: 260
            textKey: "journeys_play_button"
            onClicked: root.PlayClick()
        }
    }

    Item {
        id: skipHolder

        anchors.fill: parent
        visible: false

        Chip {
            id: countdown

            anchors.horizontalCenter: parent.horizontalCenter
            icon: "⏳"
            height: 52
            fontSize: Theme.textSmall
        }

        AccentButton {
            objectName: "journeySkipWait"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 280
            height: 92
            fontSize: Theme.text
            onClicked: root.OnSkipWaitClick()

            Row {
                anchors.centerIn: parent
                spacing: 10

                Label {
                    textKey: "journeys_skip_wait"
                    color: Theme.onDark
                    font.pixelSize: Theme.text
                    anchors.verticalCenter: parent.verticalCenter
                }

                Picture {
                    name: "💎"
                    width: 34
                    height: 34
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: price

                    color: Theme.onDark
                    font.pixelSize: Theme.text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
