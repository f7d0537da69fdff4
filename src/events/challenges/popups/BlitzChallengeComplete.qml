import QtQuick
import Lettaro

// A Blitz won against the clock: a burst of light behind the trophy, and on.
ChallengeCompletedPopup {
    id: root

    descriptionText: message
    continueButton: frame.continueButton
    anchors.fill: parent

    ChallengeCompleteFrame {
        id: frame

        picture: "⚡"
        glow: Theme.sky
        onContinueClicked: root.ContinueClick()

        BodyLabel {
            id: message

            width: parent.width
            font.pixelSize: Theme.text
        }
    }

}
