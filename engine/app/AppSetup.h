#pragma once
// What the program does to a fresh App before its first frame: stored settings go to
// "<dataPath>/settings.sqlite" and the protected ones to "<dataPath>/protected.bin" (its
// key in "<dataPath>/protected.key") when the App has a data folder (else both stay in
// memory), and the input and application services exist from the first frame on.
namespace engine {

class App;

void SetUpApp(App& app);

}  // namespace engine
