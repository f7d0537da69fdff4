import QtQuick
import Lettaro

// A showdown climbed to the top: a burst of light behind the trophy, and on.
ChallengeCompletedPopup {
    id: root

    descriptionText: message
    continueButton: frame.continueButton
    anchors.fill: parent

    ChallengeCompleteFrame {
        id: frame

        picture: "🏆"
        glow: Theme.violet
        onContinueClicked: root.ContinueClick()

        BodyLabel {
            id: message

            width: parent.width
            font.pixelSize: Theme.text
        }
    }
}
