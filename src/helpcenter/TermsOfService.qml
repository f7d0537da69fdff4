import QtQuick
import Lettaro
import Templates

// The terms of service: it stays until the player accepts.
TermsWrapper {
    id: root

    title: title
    termsDescription: description
    openTermsButton: openTerms
    acceptTermsButton: accept
    anchors.fill: parent

    Rectangle {
        id: shade

        anchors.fill: parent
    }

    OverlayBackground {
        overlay: shade
    }

    // Nothing below the screen takes a press while it is up.
    PointerArea {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin - 40
        spacing: 36

        CentreLogo {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        CentreTitle {
            id: title

            objectName: "TermsTitle"
            width: parent.width
        }

        CentreText {
            id: description

            objectName: "TermsDescription"
            width: parent.width
        }

        CentreButton {
            id: openTerms

            objectName: "OpenTermsPage"
            width: parent.width
        }

        CentreButton {
            id: accept

            objectName: "AcceptTerms"
            width: parent.width
        }
    }
}
