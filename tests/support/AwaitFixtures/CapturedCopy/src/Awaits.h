// Refused: the closure holding a copy of self is awaited in place (a header, so no build compiles it).
Engine::Task<void> Row::Collect(Engine::CancellationToken token) {
    Engine::Ref<Row> self(this);
    auto named = Engine::Async::WaitUntil([self] { return self.Get() == nullptr; }, token);
    co_await named;
    co_await Engine::Async::WaitUntil(
        [self, until] {
            return self.Get() == nullptr;
        },
        token);
    co_await Engine::Async::WaitUntil([this, &token] { return token.IsCancellationRequested(); });
}
