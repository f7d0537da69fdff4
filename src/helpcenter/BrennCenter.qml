import QtQuick
import Lettaro
import Templates

// The help and privacy centre over the game: its screens, shown while any of them is open.
BrennCenterScript {
    id: root

    container: container
    privacyManager: privacy
    terms: termsScreen
    tracking: trackingScreen
    pages: pageReader
    orientationManager: orientation
    anchors.fill: parent
    // Over the spinner and the scene covers of the same layer.
    z: 10

    PrivacyManager {
        id: privacy
    }

    OrientationManager {
        id: orientation

        anchors.fill: parent
    }

    Item {
        id: container

        anchors.fill: parent
        visible: false

        TermsOfService {
            id: termsScreen

            privacyManager: privacy
            visible: false
        }

        TrackingConsent {
            id: trackingScreen

            privacyManager: privacy
            visible: false
        }

        PageReader {
            id: pageReader

            visible: false
        }
    }

    // Made into the container ahead of their first opening, or at it.
    helpCenterScreen: Component {
        HelpCenter {
            visible: false
        }
    }

    dataManagementScreen: Component {
        DataManagement {
            privacyManager: privacy
            visible: false
        }
    }
}
