import QtQuick
import Lettaro

// A solo event finished: the box it pays, and on.
SoloCompletedPopup {
    id: root

    descriptionText: message
    continueButton: frame.continueButton
    rewardImage: reward
    anchors.fill: parent

    ChallengeCompleteFrame {
        id: frame

        picture: "🎯"
        glow: Theme.rose
        onContinueClicked: root.ContinueClick()

        BodyLabel {
            id: message

            width: parent.width
            font.pixelSize: Theme.text
        }

        Picture {
            id: reward

            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            name: "chests/gold"
        }
    }
}
