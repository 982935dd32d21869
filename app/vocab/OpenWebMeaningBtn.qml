import QtQuick
import Kobalin

// Opens the word in the web translator, English to Thai, in the system's browser.
MeaningRoundButton {
    property string word

    objectName: "openWebMeaningBtn"
    text: "Google Translate"
    glyph: "translate"
    onClicked: LinkOpener.open(VocabMeaningProvider.webTranslatorLink(word))
}
