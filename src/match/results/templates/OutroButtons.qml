import QtQuick
import Lettaro

// The bar under a result card: look at the board, go home, and the kind's own main action.
Item {
    id: bar

    property alias homeButton: home
    property alias reviewButton: review
    default property alias extra: actions.data

    signal homeClicked
    signal reviewClicked

    width: 660
    height: Theme.buttonHeight

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        IconButton {
            id: review

            objectName: "outro_review"
            icon: "🔍"
            width: Theme.buttonHeight
            height: Theme.buttonHeight
            color: Theme.sky
            onClicked: bar.reviewClicked()
        }

        SecondaryButton {
            id: home

            objectName: "outro_home"
            width: actions.children.length > 0 && actions.visibleChildren.length > 0 ? 200 : 300
            textKey: "outro_home"
            onClicked: bar.homeClicked()
        }

        Row {
            id: actions

            spacing: Theme.gap
        }
    }
}
