// A small W3C WebDriver client over fetch: just the endpoints the desktop tests use.

export class WebDriverError extends Error {
  constructor(
    readonly error: string,
    message: string,
  ) {
    super(`${error}: ${message}`);
  }
}

export interface WindowRect {
  x: number;
  y: number;
  width: number;
  height: number;
}

interface Reply {
  value: unknown;
}

async function call(base: string, method: string, path: string, body?: unknown): Promise<unknown> {
  const response = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = (await response.json()) as Reply;
  if (!response.ok) {
    const failure = reply.value as { error?: string; message?: string };
    throw new WebDriverError(failure.error ?? String(response.status), failure.message ?? '');
  }
  return reply.value;
}

export class WebDriverSession {
  private constructor(
    private readonly driver: string,
    readonly id: string,
  ) {}

  /** Opens a session on the driver at `driver` (e.g. "http://127.0.0.1:4444"). */
  static async create(driver: string, capabilities: Record<string, unknown>): Promise<WebDriverSession> {
    const value = (await call(driver, 'POST', '/session', {
      capabilities: { alwaysMatch: capabilities },
    })) as {
      sessionId: string;
    };
    return new WebDriverSession(driver, value.sessionId);
  }

  private request(method: string, path: string, body?: unknown): Promise<unknown> {
    return call(this.driver, method, `/session/${this.id}${path}`, body);
  }

  /** Runs a function body in the page; a returned promise is awaited, a rejection becomes a WebDriverError. */
  execute<T>(script: string, ...args: unknown[]): Promise<T> {
    return this.request('POST', '/execute/sync', { script, args }) as Promise<T>;
  }

  async navigate(url: string): Promise<void> {
    await this.request('POST', '/url', { url });
  }

  url(): Promise<string> {
    return this.request('GET', '/url') as Promise<string>;
  }

  title(): Promise<string> {
    return this.request('GET', '/title') as Promise<string>;
  }

  windowRect(): Promise<WindowRect> {
    return this.request('GET', '/window/rect') as Promise<WindowRect>;
  }

  setWindowRect(rect: Partial<WindowRect>): Promise<WindowRect> {
    return this.request('POST', '/window/rect', rect) as Promise<WindowRect>;
  }

  /** A left mouse click at a point of the viewport, through the browser's own input. */
  async click(x: number, y: number): Promise<void> {
    const move = { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' };
    const actions = [move, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
    await this.perform([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]);
  }

  /** Input sources' action lists, run together by the browser (WebDriver's Perform Actions). */
  async perform(
    actions: { type: string; id: string; parameters?: object; actions: object[] }[],
  ): Promise<void> {
    await this.request('POST', '/actions', { actions });
  }

  async close(): Promise<void> {
    await this.request('DELETE', '');
  }
}
