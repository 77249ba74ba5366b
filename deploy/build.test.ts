import { describe, expect, test } from 'vitest';
import { nginxConfig } from './build';

const config =
  'content_security_policy{{\n    {"default-src", "\'self\'"},\n    {"script-src", "\'self\'"},\n}};';
const template =
  'map $uri $p {\n    default "@DEFAULT_POLICY@";\n@PAGE_POLICIES@\n}\nlisten @LISTEN@;\nroot @ROOT@;';

describe('the nginx configuration', () => {
  test('names each page with its own policy, the address and the site folder', () => {
    const pages = new Map([
      ['/index.html', '<script>x</script>'],
      ['/game/index.html', '<p></p>'],
    ]);
    const written = nginxConfig(template, config, pages, '127.0.0.1:8080', '/srv/wendelmoor');
    expect(written).toContain(`default "default-src 'self'; script-src 'self'";`);
    expect(written).toMatch(/ {4}\/index\.html "default-src 'self'; script-src 'self' 'sha256-[\w+/=]+'";/);
    expect(written).toContain(`    /game/index.html "default-src 'self'; script-src 'self'";`);
    expect(written).toContain('listen 127.0.0.1:8080;\nroot "/srv/wendelmoor";');
  });

  test.each([
    ['a value the template does not know', `${template} @OTHER@`, '/srv/w', /unknown value @OTHER@/],
    ['a folder that would end the quoted string', template, '/srv/"; include /etc/x', /cannot quote/],
    ['a folder with an nginx variable', template, '/srv/$host', /cannot quote/],
  ])('refuses %s', (_case, text, root, error) => {
    expect(() => nginxConfig(text, config, new Map(), '80', root)).toThrow(error);
  });

  test.each(['80', '127.0.0.1:8080', '[::]:80'])('listens on %s', (listen) => {
    expect(nginxConfig(template, config, new Map(), listen, '/srv/w')).toContain(`listen ${listen};`);
  });

  test('refuses an address that would carry more configuration', () => {
    expect(() => nginxConfig(template, config, new Map(), '80; include /etc/x', '/srv/w')).toThrow(
      /cannot listen/,
    );
  });
});
