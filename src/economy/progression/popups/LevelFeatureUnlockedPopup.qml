import QtQuick
import Lettaro

// What the new level has opened, a page each: the events by their kind, then the chat.
LevelFeatureUnlockedPopupScript {
    id: root

    journeysUnlockedSlide: journeysPage
    totaliserUnlockedSlide: totaliserPage
    highScoreUnlockedSlide: highScorePage
    showdownUnlockedSlide: showdownPage
    chatUnlockedSlide: chatPage
    goToEventButton: goButton
    slidesSpawnRoot: frame.pageArea
    pagination: frame.pagination
    titleText: frame.titleText
    descText: frame.descText
    prevButton: frame.prevButton
    nextButtonText: frame.nextButtonText
    anchors.fill: parent

    component FeaturePage: PaginatedSlide {
        property string picture

        width: parent ? parent.width : 0
        height: parent ? parent.height : 0

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 190
            height: 190
            name: parent.picture
        }
    }

    Component {
        id: journeysPage

        FeaturePage {
            translationTitleKey: "feature_unlocked_journeys_title"
            translationDescKey: "feature_unlocked_journeys_desc"
            picture: "🗺️"
        }
    }

    Component {
        id: totaliserPage

        FeaturePage {
            translationTitleKey: "feature_unlocked_totaliser_title"
            translationDescKey: "feature_unlocked_totaliser_desc"
            picture: "🧮"
        }
    }

    Component {
        id: highScorePage

        FeaturePage {
            translationTitleKey: "feature_unlocked_highscore_title"
            translationDescKey: "feature_unlocked_highscore_desc"
            picture: "🏆"
        }
    }

    Component {
        id: showdownPage

        FeaturePage {
            translationTitleKey: "feature_unlocked_showdown_title"
            translationDescKey: "feature_unlocked_showdown_desc"
            picture: "⚔️"
        }
    }

    Component {
        id: chatPage

        FeaturePage {
            translationTitleKey: "feature_unlocked_chat_title"
            translationDescKey: "feature_unlocked_chat_desc"
            picture: "💬"
        }
    }

    PagedPopupFrame {
        id: frame

        property alias pageArea: pages

        titleKey: "feature_unlocked_title"
        onCloseClicked: root.DismissPopup()
        onPreviousClicked: root.Previous()
        onNextClicked: root.Next()

        Item {
            id: pages

            anchors.fill: parent

            AccentButton {
                id: goButton

                objectName: "go_to_event"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 360
                height: 88
                fontSize: Theme.text
                textKey: "feature_unlocked_go"
                onClicked: root.GoToEvent()
                z: 1
            }
        }
    }
}
