import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_event_title"
    bodyKey: "intro_event_body"
    accent: Theme.sky
    picture: "events/highscore-background"
}
