import ZorpKix.TestScreens

ScreenProbe {
    back_answer: true
}
