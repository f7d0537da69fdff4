import QtQuick
import Lettaro
import Templates

// Prepares the player for the device's question about tracking: an explanation with a button, or a plate that
// leaves room for the device's own question and points at it.
TrackingWrapper {
    id: root

    overlay: overlayBackground
    customPopupContainer: popup
    platePopupContainer: plate
    anchors.fill: parent

    Rectangle {
        id: shade

        anchors.fill: parent
    }

    OverlayBackground {
        id: overlayBackground

        overlay: shade
    }

    PointerArea {
        anchors.fill: parent
    }

    TrackingPopupContainer {
        id: popup

        logo: popupLogo
        title: popupTitle
        description: popupDescription
        image: popupImage
        acknowledgeButton: acknowledge
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin - 40
            spacing: 32

            CentreLogo {
                id: popupLogo

                // Painted from the server's configuration.
                autoApplyTheme: false

                anchors.horizontalCenter: parent.horizontalCenter
            }

            CentreTitle {
                id: popupTitle

                // Painted from the server's configuration.
                autoApplyTheme: false

                objectName: "TrackingTitle"
                width: parent.width
            }

            Picture {
                id: popupImage

                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 140
                name: "🎯"
            }

            CentreText {
                id: popupDescription

                // Painted from the server's configuration.
                autoApplyTheme: false

                objectName: "TrackingDescription"
                width: parent.width
            }

            CentreButton {
                id: acknowledge

                // Painted from the server's configuration.
                autoApplyTheme: false

                objectName: "TrackingAcknowledge"
                width: parent.width
            }
        }
    }

    TrackingPlateContainer {
        id: plate

        nativeAlertSpace: alertSpace
        logo: plateLogo
        title: plateTitle
        description: plateDescription
        arrow: arrow
        anchors.fill: parent

        Column {
            anchors.top: parent.top
            anchors.topMargin: 120
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.margin - 40
            spacing: 28

            CentreLogo {
                id: plateLogo

                // Painted from the server's configuration.
                autoApplyTheme: false

                anchors.horizontalCenter: parent.horizontalCenter
            }

            CentreTitle {
                id: plateTitle

                // Painted from the server's configuration.
                autoApplyTheme: false

                width: parent.width
            }

            CentreText {
                id: plateDescription

                // Painted from the server's configuration.
                autoApplyTheme: false

                width: parent.width
            }
        }

        // Kept free for the device's own question.
        Item {
            id: alertSpace

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 200
        }

        Label {
            id: arrow

            anchors.bottom: alertSpace.top
            anchors.horizontalCenter: parent.horizontalCenter
            text: "\u25BC"
            font.pixelSize: 72
        }
    }
}
